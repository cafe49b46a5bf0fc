#include "engine/file_id.h"

#include "engine/download.h"
#include "engine/download_checks.h"
#include "engine/file_names.h"
#include "engine/outside_programs.h"
#include "platform/directory.h"
#include "platform/drives.h"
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

std::string ExtractorCommand(const ListedFile& file, std::string_view door_directory,
                             std::string_view work_directory) {
    const std::string_view name = file.Rec.Name.View();
    std::string command = std::string(door_directory) + "\\DIZEXT";
    for (const std::string& parameter : {file.Section.FilePath.Text(), RemoveSpaces(GetFileBaseName(name)),
                                         std::string(GetFileExtension(name)), std::string(kFileId)}) {
        command += ' ' + parameter;
    }
    return command + ' ' + std::string(work_directory);
}

void TypeFileId(const std::string& archive_name) {
    ClearScreen();
    PrintNotice(Colour::Prompt + "File description of " + archive_name);
    NewLine();
    TypeTextFile(kFileId);
}

}  // namespace

bool ShowFileId(const ListedFile& file, Listing& listing) {
    if (!CheckFileAvailable(file, CheckMode::Archive)) {
        AskToContinue(listing);
        return false;
    }
    const std::string door_directory = CurrentDirectory();
    const std::string work_directory(WithoutLastChar(Session.Status.WorkDir.View()));
    ChangeDirectory(Session.Status.WorkDir.View());
    EraseFileId();
    RunExternalCommand(ExtractorCommand(file, door_directory, work_directory));

    const std::string name = RemoveSpaces(file.Rec.Name.View());
    const bool found = HasPlainFileId();
    if (found) TypeFileId(name);
    EraseFileId();
    ChangeDirectory(door_directory);

    NewLine();
    if (found) {
        PauseForKey();
    } else {
        PrintLn(name + " does not contain a File_id.Diz.");
    }
    NewLine();
    return found;
}

}  // namespace kvo
