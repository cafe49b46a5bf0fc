// KVOSTD searches every section for a file mask.
#include "doors/door_frame.h"
#include "doors/listing_door.h"
#include "engine/limiting_date.h"
#include "runtime/output.h"

namespace kvo {
namespace {

void RunSearchDoor() {
    LoadFileAreas();
    LoadLimitingDate();
    PrintLn("Search all directories for a file mask -");
    PrintLn("Press <ENTER> for all files.");
    NewLine();
    ListByMask(Reach::AllSections);
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOSTD"}, {argv, argv + argc}, kvo::RunSearchDoor);
}
