// KVONTD lists the files that are new since the caller's limiting date.
#include "doors/door_frame.h"
#include "doors/listing_door.h"
#include "engine/engine_state.h"
#include "engine/limiting_date.h"
#include "runtime/output.h"

namespace kvo {
namespace {

// /OC and /OG settle the reach without a prompt. With another letter, such as the A of /OA, the
// caller is asked.
bool SearchesAllSections() {
    if (Engine.OptionLetter == 'C') return false;
    if (Engine.OptionLetter == 'G') return true;
    NewLine();
    return AskAllSections();
}

void RunNewFilesDoor() {
    LoadFileAreas();
    const NewScanRec marked = ReadNewScanSections();
    const std::string date = LoadLimitingDate().Date;
    PrintLn("Search for new files.");
    PrintLn("Current limiting date is set to " + date + " (" + GetDayName(date) + ")");

    SectionScanner scanner(SearchForNewFiles());
    if (SearchesAllSections()) {
        // The marked sections go to the scan of all sections alone; the scan of the current
        // section is not given them.
        scanner.ScanAllSections(&marked);
    } else {
        scanner.ScanCurrentSection();
    }
    scanner.Finish("No new files were found.");
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    // Two parameters are required, as in /P with /O. ParseCommandLine checks how many there are,
    // not which.
    return kvo::RunDoor({.ModuleName = "KVONTD", .CommandLine = {.MinParams = 2, .ShowO = true}},
                        {argv, argv + argc}, kvo::RunNewFilesDoor);
}
