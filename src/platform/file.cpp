/*
 * Opens, reads, writes, locks and replaces files named by DOS paths, reporting failures as DOS
 * errors. Opening first sorts out device names, which go to a serial port, the console or the null
 * device, and sends the rest through path translation to one common open routine. A replacement is
 * written to a draft beside its target and takes the target's name only at Commit; without that
 * the destructor removes the draft. CopyFile is built on this, so a failed copy leaves the old
 * destination as it was.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <thread>

#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/ports.h"

namespace kvo {
namespace {

using namespace std::chrono_literals;

constexpr size_t kCopyBlockSize = 16384;
constexpr auto kLockPatience = 5000ms;
constexpr auto kLongestLockPause = 16ms;
constexpr mode_t kExecuteBits = S_IXUSR | S_IXGRP | S_IXOTH;

int OpenFlags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: return O_RDONLY;
        // O_NOFOLLOW refuses a link as the last name, and O_NONBLOCK keeps the open from waiting
        // on a pipe that has no writer.
        case OpenMode::ReadPlain: return O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
        case OpenMode::Update: return O_RDWR;
        case OpenMode::Append: return O_RDWR | O_CREAT | O_APPEND;
        case OpenMode::Create: return O_WRONLY | O_CREAT | O_TRUNC;
        case OpenMode::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

struct stat StatusOf(int handle) {
    struct stat status {};
    if (fstat(handle, &status) != 0) ThrowLastError();
    return status;
}

Descriptor OpenHostFile(const std::string& host_path, OpenMode mode) {
    Descriptor file(open(host_path.c_str(), OpenFlags(mode) | O_CLOEXEC | O_NOCTTY, DEFFILEMODE));
    if (!file) ThrowLastError();
    // Checks the opened handle and not the path, which could lead to another file by now.
    // ReadPlain takes just regular files with a single name; the other modes refuse only
    // directories.
    const struct stat status = StatusOf(file.Number());
    const bool is_plain = S_ISREG(status.st_mode) && status.st_nlink <= 1;
    if (mode == OpenMode::ReadPlain ? !is_plain : S_ISDIR(status.st_mode))
        throw DosError(DosErrorCode::AccessDenied);
    return file;
}

Descriptor OpenDevice(const std::string& device, OpenMode mode) {
    if (device.starts_with("COM")) {
        // The last character is the port number: "COM3" gives 3.
        Descriptor port = OpenPort(device.back() - '0');
        if (!port) throw DosError(DosErrorCode::AccessDenied);
        MakeRawAndBlocking(port.Number());
        return port;
    }
    const int console = mode == OpenMode::Read ? STDIN_FILENO : STDOUT_FILENO;
    // A duplicate, so that closing the File leaves the program's own input or output open.
    if (device == "CON" && !IsLine(console)) return Descriptor::Duplicate(console);
    return OpenHostFile("/dev/null", OpenMode::Update);
}

Descriptor OpenPath(std::string_view path, OpenMode mode) {
    const auto device = DeviceName(path);
    if (!device) return OpenHostFile(LocateFile(path), mode);
    const std::string_view directory = DirectoryPart(path);
    // A device seems to exist in every directory, but the directory itself must be real:
    // "C:\NOSUCH\NUL" fails when NOSUCH is missing.
    if (!directory.empty() && !IsDirectory(directory)) throw DosError(DosErrorCode::PathNotFound);
    return OpenDevice(*device, mode);
}

// Hidden, so that what a killed program leaves behind is in nobody's way.
std::string DraftPath(std::string host_path) {
    // For process 4321, "/bbs/USERS.DAT" gives "/bbs/.USERS.DAT.4321". It stays in the same
    // directory, since a rename cannot cross file systems. One process must not hold two drafts
    // for one target, as they would share this name.
    return host_path.insert(host_path.rfind('/') + 1, ".") + '.' + std::to_string(getpid());
}

std::string LocateReplaceable(std::string_view path) {
    if (DeviceName(path) || IsDirectory(path)) throw DosError(DosErrorCode::AccessDenied);
    return LocateFile(path);
}

}  // namespace

File::File(std::string_view path, OpenMode mode) : descriptor_(OpenPath(path, mode)) {}

std::optional<File> File::TryOpen(std::string_view path, OpenMode mode) {
    std::optional<File> file;
    Succeeds([&] { file.emplace(path, mode); });
    return file;
}

File File::OpenOnHost(const std::string& host_path) {
    return File(OpenHostFile(host_path, OpenMode::Read));
}

size_t File::Read(std::span<char> buffer) {
    const ssize_t count = read(Handle(), buffer.data(), buffer.size());
    if (count < 0) throw DosError(DosErrorCode::ReadFault);
    // May be fewer than asked for; 0 means the end of the file.
    return count;
}

size_t File::ReadAt(int64_t offset, std::span<char> buffer) {
    const ssize_t count = pread(Handle(), buffer.data(), buffer.size(), offset);
    if (count < 0) throw DosError(DosErrorCode::ReadFault);
    return count;
}

void File::Write(std::string_view bytes) {
    if (!WriteAll(Handle(), bytes)) throw DosError(DosErrorCode::WriteFault);
}

void File::WriteAt(int64_t offset, std::string_view bytes) {
    // A partial write counts as a failure too.
    if (pwrite(Handle(), bytes.data(), bytes.size(), offset) != std::ssize(bytes)) {
        throw DosError(DosErrorCode::WriteFault);
    }
}

void File::CopyFrom(File& source) {
    std::array<char, kCopyBlockSize> block{};
    while (const size_t count = source.Read(block)) Write({block.data(), count});
}

int64_t File::Size() const {
    return StatusOf(Handle()).st_size;
}

void File::Truncate(int64_t size) {
    if (ftruncate(Handle(), size) != 0) throw DosError(DosErrorCode::WriteFault);
}

void File::Close() {
    // Some file systems report a failed write only at closing.
    if (!descriptor_.Close()) throw DosError(DosErrorCode::WriteFault);
}

// Tries again with pauses of 2, 3 and so on up to 16 ms, until the pauses add up to kLockPatience.
// It does not throw, so held_ alone tells the outcome. Only the handle is kept, so the file must
// stay open for as long as the lock lives.
RegionLock::RegionLock(const File& file, int64_t offset, int64_t length)
    : handle_(file.Handle()), offset_(offset), length_(length) {
    for (auto waited = 0ms, pause = 1ms; waited < kLockPatience; waited += pause) {
        held_ = LockRegion(F_WRLCK) == 0;
        // These two errors mean that another process holds the region; waiting would not cure any
        // other.
        if (held_ || (errno != EAGAIN && errno != EACCES)) return;
        pause = std::min(pause + 1ms, kLongestLockPause);
        std::this_thread::sleep_for(pause);
    }
}

RegionLock::~RegionLock() {
    if (held_) std::ignore = LockRegion(F_UNLCK);
}

int RegionLock::LockRegion(int type) const {
    struct flock region {};
    region.l_type = static_cast<short>(type);
    region.l_whence = SEEK_SET;
    region.l_start = offset_;
    region.l_len = length_;
    // Such locks belong to the process: they do not keep its own threads apart, and closing any
    // descriptor of the file drops them.
    return fcntl(handle_, F_SETLK, &region);
}

ReplacementFile::ReplacementFile(std::string_view path)
    : target_path_(LocateReplaceable(path)),
      draft_path_(DraftPath(target_path_)),
      draft_(OpenHostFile(draft_path_, OpenMode::Create)) {
    struct stat old {};
    if (stat(target_path_.c_str(), &old) != 0) return;
    // The doors must still be able to use a file that root has replaced. Nobody else may give one away.
    std::ignore = fchown(draft_.Handle(), old.st_uid, old.st_gid);
    // The mask leaves out execute bits: an old mode of 0755 gives 0644.
    fchmod(draft_.Handle(), old.st_mode & DEFFILEMODE);
}

ReplacementFile::~ReplacementFile() {
    if (!draft_path_.empty()) unlink(draft_path_.c_str());
}

void ReplacementFile::Commit() {
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (fsync(draft_.Handle()) != 0) throw DosError(DosErrorCode::WriteFault);
    draft_.Close();
    if (std::rename(draft_path_.c_str(), target_path_.c_str()) != 0) ThrowLastError();
    // Cleared last, so that the destructor still removes the draft if an earlier step throws.
    draft_path_.clear();
}

void CopyFile(File& source, std::string_view destination, ExecuteBits execute_bits) {
    // Taken before the copy, because reading may change the source's access time.
    const struct stat original = StatusOf(source.Handle());
    ReplacementFile copy(destination);
    copy.Draft().CopyFrom(source);
    const int handle = copy.Draft().Handle();
    if (execute_bits == ExecuteBits::Keep) {
        // With a draft of 0644 and an original of 0755, this gives 0644 | 0111 = 0755.
        fchmod(handle, (StatusOf(handle).st_mode & DEFFILEMODE) | (original.st_mode & kExecuteBits));
    }
    const std::array times{original.st_atim, original.st_mtim};
    // Comes after the writing, which would set a new modification time, and before Commit, which
    // closes the handle.
    if (futimens(handle, times.data()) != 0) ThrowLastError();
    copy.Commit();
}

}  // namespace kvo
