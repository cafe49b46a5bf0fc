/*
 * Holds the prompts and the scan that the listing and search doors share. ListByMask asks for a
 * mask, runs a SectionScanner over the current section or over all of them, logs the search and
 * finishes with the message for an empty result. The doors call LoadFileAreas before they scan.
 */
#include "doors/listing_door.h"

#include "engine/file_names.h"
#include "engine/line_editor.h"
#include "engine/protocol_chooser.h"
#include "engine/sysop_log.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {
namespace {

std::string AskFileMask() {
    Print(Colour::Prompt + "File mask: ");
    ShowInputField(kPaddedLength);
    std::string typed;
    EditString(typed, kPaddedLength, {.NoLineEnd = true, .UpperCase = true});
    // Ends the line that NoLineEnd left open and shows *.* for an empty entry. CompleteFileMask
    // still receives the empty text.
    PrintLn(typed.empty() ? "*.*" : "");
    return CompleteFileMask(typed);
}

}  // namespace

void LoadFileAreas() {
    GetLastSectionIndex();
    GetLastProtocolIndex<ProtocolRec>();
}

bool AskAllSections() {
    return AskYesNo("Search all directories available from this menu");
}

void LogSearch(const std::string& what) {
    if (Session.Status.LogSearches) WriteSysopLog(Session.User.Name.Text() + " scanned " + what);
}

void ListByMask(Reach reach) {
    const std::string mask = AskFileMask();
    SectionScanner scanner(SearchByMask(mask));
    if (reach == Reach::AllSections) {
        scanner.ScanAllSections();
    } else {
        scanner.ScanCurrentSection();
    }
    LogSearch("for " + mask);
    scanner.Finish("No files matching file mask were found.");
}

}  // namespace kvo
