#include "engine/file_names.h"

#include "platform/drives.h"
#include "platform/file.h"
#include "runtime/text.h"

namespace kvo {
namespace {

std::string PadPart(std::string_view part, size_t length) {
    std::string padded = PadStr(part, length);
    const auto fill_from = [&](char mark, char fill) {
        std::fill(std::ranges::find(padded, mark), padded.end(), fill);
    };
    fill_from('*', '?');
    fill_from(' ', ' ');
    return padded;
}

}  // namespace

std::string NormalizeFileMask(std::string_view text) {
    text = text.substr(0, kPaddedLength);
    return PadPart(GetFileBaseName(text), kBaseLength) + '.' +
           PadPart(GetFileExtension(text), kExtensionLength);
}

std::string CompleteFileMask(std::string_view typed) {
    return NormalizeFileMask(IsOneOf('.', typed) ? std::string(typed) : std::string(typed) + "*.*");
}

bool MatchFileMask(std::string_view mask, std::string_view name) {
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] != '?' && mask[i] != (i < name.size() ? name[i] : ' ')) return false;
    }
    return true;
}

std::string_view GetFileBaseName(std::string_view name) {
    return name.substr(0, std::min(name.find('.'), kBaseLength));
}

std::string_view GetFileExtension(std::string_view name) {
    const size_t dot = name.find('.');
    return dot == std::string_view::npos ? "   " : name.substr(dot + 1, kExtensionLength);
}

std::string NameOnDisk(std::string_view name) {
    std::string on_disk = RemoveSpaces(name);
    on_disk.erase(on_disk.find_last_not_of('.') + 1);
    return on_disk;
}

bool IsSameName(std::string_view name, std::string_view other) {
    return NameOnDisk(name) == NameOnDisk(other);
}

bool IsPlainFileName(std::string_view name) {
    const std::string on_disk = NameOnDisk(name);
    return !on_disk.empty() && IsLegalName(on_disk) && !IsOneOf(kDelete, on_disk) && !DeviceName(on_disk);
}

std::string FileSpec(std::string_view directory, std::string_view name) {
    return std::string(directory) + RemoveSpaces(name);
}

std::optional<int64_t> GetFileSize(std::string_view directory, std::string_view name) {
    const auto file = File::TryOpen(FileSpec(directory, name), OpenMode::Read);
    if (!file) return std::nullopt;
    return file->Size();
}

}  // namespace kvo
