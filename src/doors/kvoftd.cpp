// KVOFTD searches file names and descriptions for a text.
#include "doors/door_frame.h"
#include "doors/listing_door.h"
#include "engine/limiting_date.h"
#include "engine/line_editor.h"
#include "engine/text_search.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Both load calls come before the first prompt. The date that LoadLimitingDate returns is not used
// here.
void RunDescriptionSearchDoor() {
    LoadFileAreas();
    LoadLimitingDate();
    PrintLn("Search descriptions (Full filenames/wildcards NOT supported) -");
    PrintNotice("Enter the string to search descriptions for");
    Print(Colour::Prompt + ": " + Colour::Normal);
    const std::string text = InputUpper(kLongestSearchText);
    // An empty entry ends the door before a scanner exists, so nothing is scanned and nothing
    // reaches the log.
    if (text.empty()) return;
    PrintNotice("Searching for " + Quoted(text));
    NewLine();

    SectionScanner scanner(SearchForText(text));
    if (AskAllSections()) {
        scanner.ScanAllSections();
        LogSearch("all file sections for " + Quoted(text));
    } else {
        scanner.ScanCurrentSection();
        // A default FileSection takes the place of a record that cannot be read, so the search is
        // still logged, with that default's name.
        const FileSection section = ReadSectionRec(Session.User.CurrentArea).value_or(FileSection{});
        LogSearch(section.Name.Text() + " for " + Quoted(text));
    }
    scanner.Finish("No files with description matching mask were found.");
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOFTD"}, {argv, argv + argc}, kvo::RunDescriptionSearchDoor);
}
