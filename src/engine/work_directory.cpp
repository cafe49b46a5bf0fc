#include "engine/work_directory.h"

#include "engine/engine_state.h"
#include "engine/file_names.h"
#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {
namespace {

std::string WorkDir() {
    return Session.Status.WorkDir.Text();
}

bool IsSentFrom(const BatchQueueEntry& entry, const std::string& path) {
    return IsSameFile(FileSpec(entry.Dir.View(), entry.Name.View()), path);
}

bool IsQueuedForAnotherSection(const std::string& path, const FileSection& section) {
    return std::ranges::any_of(Engine.Queue.InUse(), [&](const BatchQueueEntry& entry) {
        return entry.Section != section.Number && IsSentFrom(entry, path);
    });
}

bool CopyFileToDir(const ListedFile& file, const std::string& directory) {
    if (directory.empty() || directory.size() > decltype(BatchQueueEntry::Dir)::kCapacity) return false;
    const std::string original = FileSpec(file.Section.FilePath.View(), file.Rec.Name.View());
    const std::string copy = FileSpec(directory, file.Rec.Name.View());
    if (IsSameFile(original, copy)) return true;
    if (IsQueuedForAnotherSection(copy, file.Section)) return false;
    if (FileExists(copy) && !IsWorkDirScratch()) return false;

    auto source = File::TryOpen(original, OpenMode::Read);
    if (!source || source->Size() / kKilobyte + 1 >= DiskFree(directory) / kKilobyte) return false;
    return Succeeds([&] { CopyFile(*source, copy, ExecuteBits::Drop); });
}

}  // namespace

bool IsWorkDirScratch() {
    const std::string directory = WorkDir();
    const StatusRec& status = Session.Status;
    const std::array homes{std::string("."), BbsFilePath(""), status.MainDataDir.Text(),
                           status.AltDataDir.Text(), status.PlusDir.Text()};
    return NamePart(directory).empty() && !IsSectionDirectory(directory) &&
           std::ranges::none_of(homes, [&](const std::string& home) { return IsSameFile(home, directory); });
}

std::optional<std::string> CopyFileForDownload(const ListedFile& file) {
    // The extractors are looked for in the work directory first, so nothing that could be run goes
    // there: an upload named PKUNZIP.BAT would be.
    const bool is_batch_file = MatchesWildcard("*.BAT", NameOnDisk(file.Rec.Name.View()));
    if (!file.Section.CopiesFirst() || is_batch_file) return file.Section.FilePath.Text();
    Print(Colour::Normal + "Copying file ... ");
    if (!CopyFileToDir(file, WorkDir())) {
        PrintLn("Failed.");
        PrintLn("Sorry, unable to copy file for download.");
        return std::nullopt;
    }
    Print("Successful." + (Session.MessageEndsLine ? "\r\n" : ColorCode(Colour::Normal)));
    return WorkDir();
}

void EraseWorkCopy(const BatchQueueEntry& sent) {
    const std::string copy = FileSpec(WorkDir(), sent.Name.View());
    const auto needs_copy = [&](const BatchQueueEntry& entry) { return IsSentFrom(entry, copy); };
    if (needs_copy(sent) && std::ranges::none_of(Engine.Queue.InUse(), needs_copy) && IsWorkDirScratch()) {
        EraseFile(copy);
    }
}

void EmptyWorkDirectory() {
    if (!IsWorkDirScratch()) return;
    for (const std::string& path : FindFiles(WorkDir() + "*.*")) EraseFile(path);
}

}  // namespace kvo
