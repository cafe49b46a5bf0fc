// KVOLTD lists the caller's current section.
#include "doors/door_frame.h"
#include "doors/listing_door.h"
#include "engine/limiting_date.h"
#include "runtime/output.h"

namespace kvo {
namespace {

void RunListDoor() {
    LoadFileAreas();
    LoadLimitingDate();
    PrintLn("Press \"P\" to pause listing.");
    PrintNotice("Press <ENTER> for all files.");
    // ListByMask prompts for the mask itself, so both hints have to be on the screen before this
    // call.
    ListByMask(Reach::CurrentSection);
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOLTD"}, {argv, argv + argc}, kvo::RunListDoor);
}
