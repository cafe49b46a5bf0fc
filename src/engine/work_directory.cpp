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

// A work directory that is also home to something else holds more than our copies. An empty one
// is the door's own directory.
bool IsOnlyScratch(const std::string& directory) {
    const StatusRec& status = Session.Status;
    const std::array homes{std::string("."), BbsFilePath(""), status.MainDataDir.Text(),
                           status.AltDataDir.Text(), status.PlusDir.Text()};
    return NamePart(directory).empty() && !IsSectionDirectory(directory) &&
           std::ranges::none_of(homes, [&](const std::string& home) { return IsSameFile(home, directory); });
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
    if (FileExists(copy) && !IsOnlyScratch(directory)) return false;

    auto source = File::TryOpen(original, OpenMode::Read);
    if (!source || source->Size() / kKilobyte + 1 >= DiskFree(directory) / kKilobyte) return false;
    return Succeeds([&] { CopyFile(*source, copy); });
}

}  // namespace

std::optional<std::string> CopyFileForDownload(const ListedFile& file) {
    if (!file.Section.CopiesFirst()) return file.Section.FilePath.Text();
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
    if (needs_copy(sent) && std::ranges::none_of(Engine.Queue.InUse(), needs_copy) &&
        IsOnlyScratch(WorkDir())) {
        EraseFile(copy);
    }
}

void EmptyWorkDirectory() {
    if (!IsOnlyScratch(WorkDir())) return;
    for (const std::string& path : FindFiles(WorkDir() + "*.*")) EraseFile(path);
}

}  // namespace kvo
