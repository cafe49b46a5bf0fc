#include "engine/file_id.h"

#include "engine/download.h"
#include "engine/download_checks.h"
#include "engine/file_names.h"
#include "engine/outside_programs.h"
#include "engine/work_directory.h"
#include "platform/directory.h"
#include "platform/drives.h"
#include "runtime/halt.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr const char* kFileId = "FILE_ID.DIZ";

bool MayExtractTo(const std::string& work) {
    // The extractors are looked for in the work directory first.
    if (IsSectionDirectory(work) || IsUploadDirectory(work)) {
        ReportFailure("run", "DIZEXT: the work directory (WorkDir) is a section's directory");
        return false;
    }
    return !FileExists(work + kFileId) || IsWorkDirScratch();
}

// In the current directory, which is the work directory.
bool ExtractAndType(const ListedFile& file, const std::string& door_directory) {
    const std::string_view name = file.Rec.Name.View();
    const std::string_view work = WithoutLastChar(Session.Status.WorkDir.View());
    EraseInEveryCase(kFileId);
    RunExtractor(door_directory + "\\DIZEXT " + file.Section.FilePath.Text() + ' ' +
                 RemoveSpaces(GetFileBaseName(name)) + ' ' + std::string(GetFileExtension(name)) + ' ' +
                 kFileId + ' ' + std::string(work.empty() ? "." : work));
    // The extractor or another node may make a link of that name, and a link could show any file.
    auto text = TextReader::TryOpen(kFileId, OpenMode::ReadPlain);
    if (text) {
        ClearScreen();
        PrintNotice(Colour::Prompt + "File description of " + RemoveSpaces(name));
        NewLine();
        TypeTextFile(*text);
    }
    EraseInEveryCase(kFileId);
    return text.has_value();
}

}  // namespace

bool ShowFileId(const ListedFile& file, Listing& listing) {
    if (!CheckFileAvailable(file, CheckMode::Archive)) {
        AskToContinue(listing);
        return false;
    }
    const std::string work = Session.Status.WorkDir.Text();
    const bool may_extract = MayExtractTo(work);
    const std::string door_directory = CurrentDirectory();
    ChangeDirectory(work);
    const bool found = may_extract && ExtractAndType(file, door_directory);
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
