// What a directory holds: searching it, and adding and removing its entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

struct DirectoryEntry {
    std::string Name;
    bool IsDirectory = false;
    bool IsHidden = false;
};

bool HasWildcard(std::string_view pattern);
bool MatchesWildcard(std::string_view pattern, std::string_view name);

// Find-first and find-next: every entry that fits the pattern, by name. A directory that cannot be
// searched holds nothing.
std::vector<DirectoryEntry> FindEntries(std::string_view pattern);

// The paths of the entries that are neither directories nor hidden.
std::vector<std::string> FindFiles(std::string_view pattern);

bool IsDirectory(std::string_view path);

// True when both paths lead to one file or directory, however they are spelled.
bool IsSameFile(std::string_view path, std::string_view other);

void MakeDirectory(std::string_view path);

// True when the file was there and is gone. Of a link, the link goes.
bool EraseFile(std::string_view path);

// For a name that another program writes, perhaps in more than one case. True when none is left.
bool EraseInEveryCase(std::string_view path);

// The free bytes on the disk that holds the directory; -1 when there is no such directory.
int64_t DiskFree(std::string_view directory);

}  // namespace kvo
