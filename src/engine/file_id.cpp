#include "engine/file_id.h"

#include "engine/download.h"
#include "engine/download_checks.h"
#include "engine/file_names.h"
#include "engine/outside_programs.h"
#include "engine/work_directory.h"
#include "platform/directory.h"
#include "platform/drives.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr const char* kFileId = "FILE_ID.DIZ";

// An archive may hold the name in more than one case.
void EraseFileId() {
    while (EraseFile(kFileId)) {
    }
}

// An extractor will also make a link of that name, and a link could show the caller any file.
bool HasPlainFileId() {
    const auto found = FindEntries(kFileId);
    return !found.empty() && found.front().IsPlainFile;
}

// In the current directory, which is the work directory.
bool ExtractAndType(const ListedFile& file, const std::string& door_directory) {
    const std::string_view name = file.Rec.Name.View();
    const std::string_view work = WithoutLastChar(Session.Status.WorkDir.View());
    EraseFileId();
    RunExternalCommand(door_directory + "\\DIZEXT " + file.Section.FilePath.Text() + ' ' +
                       RemoveSpaces(GetFileBaseName(name)) + ' ' + std::string(GetFileExtension(name)) + ' ' +
                       kFileId + ' ' + std::string(work.empty() ? "." : work));
    const bool found = HasPlainFileId();
    if (found) {
        ClearScreen();
        PrintNotice(Colour::Prompt + "File description of " + RemoveSpaces(name));
        NewLine();
        TypeTextFile(kFileId);
    }
    EraseFileId();
    return found;
}

}  // namespace

bool ShowFileId(const ListedFile& file, Listing& listing) {
    if (!CheckFileAvailable(file, CheckMode::Archive)) {
        AskToContinue(listing);
        return false;
    }
    const std::string work = Session.Status.WorkDir.Text();
    const bool name_is_taken = FileExists(work + kFileId) && !IsWorkDirScratch();
    const std::string door_directory = CurrentDirectory();
    ChangeDirectory(work);
    const bool found = !name_is_taken && ExtractAndType(file, door_directory);
    ChangeDirectory(door_directory);

    NewLine();
    if (found) {
        PauseForKey();
    } else {
        PrintLn(RemoveSpaces(file.Rec.Name.View()) + " does not contain a File_id.Diz.");
    }
    NewLine();
    return found;
}

}  // namespace kvo
