/*
 * Answers questions about DOS paths and changes the directories behind them, by turning each path
 * into a Linux path and asking the system about that. For the queries and for erasing, a path that
 * cannot be translated becomes an empty Linux path, on which the system calls fail, so they report
 * nothing found instead of throwing. Searches read a Linux directory, filter its names by DOS
 * wildcard rules and describe each match.
 */
#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <optional>

#include "platform/ascii.h"
#include "platform/descriptor.h"
#include "platform/dos_error.h"
#include "platform/drives.h"

namespace kvo {
namespace {

bool Fits(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    const std::string_view rest = pattern.substr(1);
    switch (pattern[0]) {
        // A star stands for nothing, or swallows one character and stays in the pattern to try
        // again.
        case '*': return Fits(rest, name) || (!name.empty() && Fits(pattern, name.substr(1)));
        // DOS pads both parts of a name with blanks, and '?' matches the padding too.
        case '?': return Fits(rest, name.empty() || name[0] == '.' ? name : name.substr(1));
        default:
            return !name.empty() && ToUpper(pattern[0]) == ToUpper(name[0]) && Fits(rest, name.substr(1));
    }
}

// Empty, which names nothing, when the drive is not mapped.
std::string HostPathOrNothing(std::string_view path) {
    std::string host;
    Succeeds([&] { host = ToHostPath(path); });
    return host;
}

std::optional<struct stat> StatusOf(const std::string& host_path) {
    struct stat status {};
    if (stat(host_path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

// Looks at the entry itself first, so a link whose target is gone is still an entry, though not a
// directory.
std::optional<DirectoryEntry> Describe(const std::string& host_path) {
    struct stat own {};
    if (lstat(host_path.c_str(), &own) != 0) return std::nullopt;
    const std::string name = host_path.substr(host_path.rfind('/') + 1);
    const struct stat target = S_ISLNK(own.st_mode) ? StatusOf(host_path).value_or(own) : own;
    return DirectoryEntry{
        .Name = name, .IsDirectory = S_ISDIR(target.st_mode), .IsHidden = name.starts_with('.')};
}

}  // namespace

bool HasWildcard(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
    // "*.*" must also fit a name without a dot: "README" is tried again as "README.".
    return Fits(pattern, name) || (!IsOneOf('.', name) && Fits(pattern, std::string(name) + '.'));
}

std::vector<DirectoryEntry> FindEntries(std::string_view pattern) {
    std::vector<DirectoryEntry> entries;
    const auto add = [&](const std::string& host_path) {
        if (auto entry = Describe(host_path)) entries.push_back(*std::move(entry));
    };
    const std::string_view wanted = NamePart(pattern);
    if (!HasWildcard(wanted)) {
        if (!wanted.empty()) add(HostPathOrNothing(pattern));
        return entries;
    }
    const std::string host_directory = HostPathOrNothing(DirectoryPart(pattern));
    if (DIR* directory = opendir(host_directory.c_str())) {
        while (const dirent* entry = readdir(directory)) {
            // A name that DOS cannot spell would lead somewhere else when it is used.
            const std::string_view name = entry->d_name;
            // The test for a final dot also drops "." and "..".
            if (IsLegalName(name) && !name.ends_with('.') && MatchesWildcard(wanted, name)) {
                add(host_directory + '/' + entry->d_name);
            }
        }
        closedir(directory);
    }
    // readdir promises no order. This one goes by bytes, so capitals come before small letters.
    std::ranges::sort(entries, {}, &DirectoryEntry::Name);
    return entries;
}

std::vector<std::string> FindFiles(std::string_view pattern) {
    std::vector<std::string> paths;
    for (const DirectoryEntry& entry : FindEntries(pattern)) {
        if (entry.IsDirectory || entry.IsHidden) continue;
        // Keeps the directory as the caller spelled it: "C:\BBS\*.TXT" yields "C:\BBS\A.TXT".
        paths.push_back(std::string(DirectoryPart(pattern)) + entry.Name);
    }
    return paths;
}

bool IsDirectory(std::string_view path) {
    const auto status = StatusOf(HostPathOrNothing(path));
    return status && S_ISDIR(status->st_mode);
}

bool IsSameFile(std::string_view path, std::string_view other) {
    const auto a = StatusOf(HostPathOrNothing(path));
    const auto b = StatusOf(HostPathOrNothing(other));
    // An inode number is unique only within its device, so both must agree.
    return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

void MakeDirectory(std::string_view path) {
    if (mkdir(LocateFile(path).c_str(), ACCESSPERMS) != 0) ThrowLastError();
}

bool EraseFile(std::string_view path) {
    return !DeviceName(path) && unlink(HostPathOrNothing(path).c_str()) == 0;
}

bool EraseInEveryCase(std::string_view path) {
    // Each round looks the name up afresh: once "DOOR.SYS" is gone, "door.sys" is found next. A
    // failed removal ends the loop, and the lookup after it tells whether something stayed behind.
    while (EraseFile(path)) {
    }
    return !Describe(HostPathOrNothing(path));
}

int64_t DiskFree(std::string_view directory) {
    struct statvfs disk {};
    if (statvfs(HostPathOrNothing(directory).c_str(), &disk) != 0) return -1;
    // Blocks open to ordinary users times their size: 1000 blocks of 4096 bytes give 4096000.
    return static_cast<int64_t>(disk.f_bavail * disk.f_frsize);
}

}  // namespace kvo
