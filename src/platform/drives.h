// Drive letters and DOS paths, laid over the Linux tree by the KVO_DRIVE_x variables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

// What stands between the separators, empty names aside.
std::vector<std::string> SplitNames(std::string_view path, std::string_view separators);

// True for a path that begins with a drive letter and a colon; and then with a separator too.
bool HasDrive(std::string_view path);
bool IsFullPath(std::string_view path);

// What follows the last separator or the drive, and what precedes that.
std::string_view NamePart(std::string_view path);
std::string_view DirectoryPart(std::string_view path);

// False when DOS would refuse the text as the name of one file, a wildcard included.
bool IsLegalName(std::string_view name);

// "NUL", "CON" or "COM1" to "COM9" when the path names that device, whatever its extension.
std::optional<std::string> DeviceName(std::string_view path);

// The Linux path of a DOS path. Names that exist are found in any case; the others stay as they
// are spelled. Throws when the drive is not mapped.
std::string ToHostPath(std::string_view path);

// As ToHostPath, for a file that is about to be touched: its directory must exist and its name
// must be legal.
std::string LocateFile(std::string_view path);

// The entry of a Linux directory that bears the name: exactly if there is one, else in any case.
std::string MatchName(const std::string& host_directory, std::string_view name);

// "C:\BBS", or "C:\" at the root.
std::string CurrentDirectory();

// Changes the drive too. "D:" returns to where this program last was on that drive.
void ChangeDirectory(std::string_view path);

}  // namespace kvo
