// KVOFDD downloads the files of the current section that match a name.
#include "doors/door_frame.h"
#include "doors/listing_door.h"
#include "engine/download.h"
#include "engine/file_names.h"
#include "engine/line_editor.h"
#include "runtime/halt.h"
#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {
namespace {

std::string AskFileName() {
    Print(Colour::Prompt + "Enter filename: " + Colour::Normal);
    ShowInputField(kPaddedLength);
    std::string typed;
    EditString(typed, kPaddedLength, {.UpperCase = true});
    if (typed.empty()) {
        PrintNotice("Aborted.");
        throw Halt{};
    }
    return CompleteFileMask(typed);
}

// False when there was no file to offer.
bool DownloadMatchingFiles(const FileSection& section, const std::string& mask) {
    SectionDir dir(section);
    Listing listing;
    bool offered = false;
    int64_t index = kNoRecord;
    while (!listing.Aborted && !Session.ExitRequested &&
           (index = dir.FindNextMatchingFile(index, mask)) != kNoRecord) {
        const ListedFile file{.Section = section, .Index = index, .Rec = dir.ReadFileRec(index)};
        if (!IsFileVisible(file.Rec)) continue;
        DownloadFile(file, listing);
        offered = true;
        // What was read ahead is old by now.
        dir = SectionDir(section);
    }
    dir.Close();
    return offered;
}

void RunDownloadDoor() {
    LoadFileAreas();
    PrintNotice("Download file");
    NewLine();
    const std::string mask = AskFileName();
    // The host has let the caller into this section, so its password is not asked again.
    const auto section = ReadSectionRec(Session.User.CurrentArea);
    if (!section || !CanAccessSection(*section) || !DownloadMatchingFiles(*section, mask)) {
        PrintNotice("File not found.");
    }
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOFDD"}, {argv, argv + argc}, kvo::RunDownloadDoor);
}
