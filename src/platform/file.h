// Open files and devices. Every failure is a DosError.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace kvo {

// Every mode shares the file with the other nodes and the host: there is only "deny none".
enum class OpenMode {
    Read,
    ReadPlain,  // a link, a pipe or a device is an error
    Update,     // read and write a file that exists
    Append,     // every write goes to the end; the file is created when absent
    Create,     // an old file of the name is emptied
    CreateNew,  // an old file of the name is an error
};

class File {
public:
    File(std::string_view path, OpenMode mode);
    explicit File(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}
    static std::optional<File> TryOpen(std::string_view path, OpenMode mode);
    // For reading, by its Linux path.
    static File OpenOnHost(const std::string& host_path);

    // The bytes that were read; none at the end of the file.
    size_t Read(std::span<char> buffer);
    // Fills the buffer as far as the file reaches.
    size_t ReadAt(int64_t offset, std::span<char> buffer);
    void Write(std::string_view bytes);
    void WriteAt(int64_t offset, std::string_view bytes);
    void CopyFrom(File& source);

    [[nodiscard]] int64_t Size() const;
    void Truncate(int64_t size);
    void Close();

    [[nodiscard]] int Handle() const { return descriptor_.Number(); }

private:
    Descriptor descriptor_;
};

// Keeps other processes from locking the same bytes. Waits up to five seconds for its turn.
class RegionLock {
public:
    RegionLock(const File& file, int64_t offset, int64_t length);
    RegionLock(const RegionLock&) = delete;
    RegionLock& operator=(const RegionLock&) = delete;
    ~RegionLock();

    [[nodiscard]] bool Held() const { return held_; }

private:
    [[nodiscard]] int LockRegion(int type) const;

    int handle_;
    int64_t offset_;
    int64_t length_;
    bool held_ = false;
};

// A file that takes the place of `path` whole, at Commit, or not at all.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string_view path);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    File& Draft() { return draft_; }
    void Commit();

private:
    std::string target_path_;
    std::string draft_path_;
    File draft_;
};

enum class ExecuteBits { Keep, Drop };

// The copy has the date of its source. A copy that fails leaves nothing behind and does not touch
// an older file of the name.
void CopyFile(File& source, std::string_view destination, ExecuteBits execute_bits);

}  // namespace kvo
