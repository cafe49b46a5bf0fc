// File names and masks, and the padded form in which they are compared: "FOO     .ZIP".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvo {

constexpr size_t kBaseLength = 8;
constexpr size_t kExtensionLength = 3;
constexpr size_t kPaddedLength = kBaseLength + 1 + kExtensionLength;

// Stars become question marks. Letters keep their case.
std::string NormalizeFileMask(std::string_view text);

// For what the caller typed: a name without a dot is the beginning of a name.
std::string CompleteFileMask(std::string_view typed);

inline bool HasPaddedDot(std::string_view name) {
    return name.find('.') == kBaseLength;
}

// Both are in padded form; what a short name lacks counts as blanks.
bool MatchFileMask(std::string_view mask, std::string_view name);

// Padding stays.
std::string_view GetFileBaseName(std::string_view name);
std::string_view GetFileExtension(std::string_view name);

// "FOO.ZIP" or "README": without padding, or a dot at its end.
std::string NameOnDisk(std::string_view name);

// True when both name one file on disk, padded or not.
bool IsSameName(std::string_view name, std::string_view other);

// False for a name that would lead out of its directory, to a device, to many files, or that would
// change a command it stood in.
bool IsPlainFileName(std::string_view name);

// The directory and the name without its padding.
std::string FileSpec(std::string_view directory, std::string_view name);

// Nothing when the file cannot be opened, as a directory cannot.
std::optional<int64_t> GetFileSize(std::string_view directory, std::string_view name);

}  // namespace kvo
