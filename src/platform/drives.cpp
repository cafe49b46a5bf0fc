/*
 * Translates DOS paths into Linux paths and keeps the notion of a current directory on each drive.
 * Expand first makes a path complete, using the process's working directory or the one last left
 * on the named drive. ToHostPath then puts the drive's root in front and matches each name against
 * the disk, whatever its case. The current drive is not stored: it is worked out from the working
 * directory each time, so it stays right however that directory was changed. ChangeDirectory is
 * what fills the record of directories left behind.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/ascii.h"
#include "platform/descriptor.h"
#include "platform/dos_error.h"
#include "platform/environment.h"

namespace kvo {
namespace {

constexpr std::string_view kSeparators = "\\/";

// The names run from the drive's root downwards; none at all means the root itself.
struct FullPath {
    char Drive;
    std::vector<std::string> Names;
};

std::map<char, FullPath> last_directory_on;

std::optional<std::string> RealPath(const std::string& path) {
    // realpath allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&free)> real(realpath(path.c_str(), nullptr), free);
    if (!real) return std::nullopt;
    return real.get();
}

std::optional<std::string> DriveRoot(char drive) {
    const std::string variable = std::string("KVO_DRIVE_") + drive;
    // Z falls back to the whole Linux tree; the other letters are unmapped unless their variable
    // is set.
    const std::string root = GetEnvironment(variable).value_or(drive == 'Z' ? "/" : "");
    if (root.empty()) return std::nullopt;
    if (root.starts_with('/')) return root;
    // A relative root must not wander when we, or a program we start, change directory.
    auto pinned = RealPath(root);
    if (pinned) SetEnvironment(variable, *pinned);
    return pinned;
}

std::optional<FullPath> FindWorkingDirectory() {
    const auto working = RealPath(".");
    if (!working) return std::nullopt;
    const auto names = SplitNames(*working, "/");
    std::optional<FullPath> closest;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        const auto root = DriveRoot(drive);
        // The working directory comes with its links resolved, so the root must be resolved too
        // before the names can be compared.
        const auto real_root = root ? RealPath(*root) : std::nullopt;
        if (!real_root) continue;
        const auto root_names = SplitNames(*real_root, "/");
        const auto [unmatched, below] = std::ranges::mismatch(root_names, names);
        if (unmatched != root_names.end()) continue;
        FullPath path{drive, {below, names.end()}};
        // The deepest root wins, as it leaves the fewest names. With C at /srv and D at /srv/bbs,
        // /srv/bbs/files leaves two names on C but one on D, so it is D:\files. On a tie the
        // earlier letter stays.
        if (!closest || path.Names.size() < closest->Names.size()) closest = std::move(path);
    }
    return closest;
}

FullPath WorkingDirectory() {
    auto working = FindWorkingDirectory();
    if (!working) throw DosError(DosErrorCode::PathNotFound);
    return *std::move(working);
}

FullPath DirectoryOn(char drive) {
    if (auto working = FindWorkingDirectory(); working && working->Drive == drive) return *working;
    const auto last = last_directory_on.find(drive);
    return last != last_directory_on.end() ? last->second : FullPath{drive, {}};
}

// Works on the text alone, without asking whether the names exist. From C:\BBS, "..\FILES\A.TXT"
// drops BBS and gives C with FILES and A.TXT.
FullPath Expand(std::string_view path) {
    const char drive = HasDrive(path) ? ToUpper(path[0]) : '\0';
    if (drive != '\0') path.remove_prefix(2);
    const bool from_root = !path.empty() && IsOneOf(path[0], kSeparators);

    FullPath full{drive, {}};
    if (drive == '\0') {
        full = WorkingDirectory();
    } else if (!from_root) {
        full = DirectoryOn(drive);
    }
    // A leading separator keeps the drive but forgets the directory on it.
    if (from_root) full.Names.clear();

    for (std::string& name : SplitNames(path, kSeparators)) {
        // At the root there is nothing to drop, so ".." stays there.
        if (name == ".." && !full.Names.empty()) full.Names.pop_back();
        // Final dots do not count in a DOS name: "README." becomes "README", while "." and ".."
        // become empty and are not added.
        name.erase(name.find_last_not_of('.') + 1);
        if (!name.empty()) full.Names.push_back(std::move(name));
    }
    return full;
}

}  // namespace

std::vector<std::string> SplitNames(std::string_view path, std::string_view separators) {
    std::vector<std::string> names;
    while (!path.empty()) {
        const size_t length = std::min(path.find_first_of(separators), path.size());
        if (length > 0) names.emplace_back(path.substr(0, length));
        // The last name has no separator behind it, so the step is held to what is left.
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return names;
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

bool IsFullPath(std::string_view path) {
    return HasDrive(path) && path.size() > 2 && IsOneOf(path[2], kSeparators);
}

std::string_view NamePart(std::string_view path) {
    if (HasDrive(path)) path.remove_prefix(2);
    // Without a separator, npos + 1 wraps to 0 and the whole text is the name.
    return path.substr(path.find_last_of(kSeparators) + 1);
}

std::string_view DirectoryPart(std::string_view path) {
    // The final separator stays, so a name can be appended directly: "C:\BBS\A.TXT" gives
    // "C:\BBS\".
    return path.substr(0, path.size() - NamePart(path).size());
}

bool IsLegalName(std::string_view name) {
    return std::ranges::none_of(name, [](char c) { return IsControl(c) || IsOneOf(c, "\\/:*?<>|\""); });
}

std::optional<std::string> DeviceName(std::string_view path) {
    const std::string_view name = NamePart(path);
    // Cut at the first dot or colon, so that "nul.txt" and "CON:" name devices too.
    std::string base = UpperCase(name.substr(0, name.find_first_of(".:")));
    const bool is_port = base.size() == 4 && base.starts_with("COM") && IsOneOf(base[3], "123456789");
    if (is_port || base == "NUL" || base == "CON") return base;
    return std::nullopt;
}

std::string MatchName(const std::string& host_directory, std::string_view name) {
    std::string spelled(name);
    struct stat status {};
    // lstat, so that a link with a missing target still counts as an exact match.
    if (lstat((host_directory + '/' + spelled).c_str(), &status) == 0) return spelled;

    // The least of several, so that the choice does not depend on the order of the directory.
    std::optional<std::string> found;
    if (DIR* directory = opendir((host_directory + '/').c_str())) {
        while (const dirent* entry = readdir(directory)) {
            if (EqualIgnoringCase(entry->d_name, name) && (!found || entry->d_name < *found)) {
                found = entry->d_name;
            }
        }
        closedir(directory);
    }
    return found.value_or(spelled);
}

std::string ToHostPath(std::string_view path) {
    const FullPath full = Expand(path);
    const auto root = DriveRoot(full.Drive);
    // A zero character would cut the path short when it is handed to the system as a C string.
    if (!root || IsOneOf('\0', path)) throw DosError(DosErrorCode::PathNotFound);
    // Final slashes go, as each name brings its own in front. The root "/" becomes empty, which is
    // undone at the end.
    std::string host = root->substr(0, root->find_last_not_of('/') + 1);
    // Each name is looked up in the directory as matched so far, so the order from the root down
    // matters.
    for (const std::string& name : full.Names) host += '/' + MatchName(host, name);
    return host.empty() ? "/" : host;
}

std::string LocateFile(std::string_view path) {
    std::string host = ToHostPath(path);
    const std::string directory = host.substr(0, host.rfind('/') + 1);
    struct stat status {};
    // Other failures, such as a lack of permission, are left for the caller's own file operation
    // to report. The final slash kept in the directory makes stat fail when a plain file stands in
    // its place.
    const bool no_directory = stat(directory.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
    if (no_directory || !IsLegalName(NamePart(path))) throw DosError(DosErrorCode::PathNotFound);
    return host;
}

std::string CurrentDirectory() {
    const FullPath working = WorkingDirectory();
    std::string path{working.Drive, ':'};
    for (const std::string& name : working.Names) path += '\\' + name;
    return working.Names.empty() ? path + '\\' : path;
}

void ChangeDirectory(std::string_view path) {
    // Recorded before moving: leaving D:\FILES for "C:" stores FILES under D, and a later "D:"
    // expands to it.
    if (auto working = FindWorkingDirectory()) last_directory_on.insert_or_assign(working->Drive, *working);
    if (chdir(ToHostPath(path).c_str()) == 0) return;
    if (errno == ENOENT) throw DosError(DosErrorCode::PathNotFound);
    ThrowLastError();
}

}  // namespace kvo
