// Files of fixed-size records that are shared with the host and the other nodes. Every failure is
// fatal, with a message that calls the file by its `name`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/file.h"
#include "runtime/fields.h"

namespace kvo {

// The part of RecordFile that does not depend on the record.
class DataFile {
public:
    DataFile(std::string_view path, std::string name, OpenMode mode = OpenMode::Read);
    DataFile(File file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

    [[nodiscard]] int64_t Size() const { return file_.Size(); }
    void Close();

    // Some files have a wording of their own for a failed seek or read.
    void SetVerbs(std::string_view seek, std::string_view read);

protected:
    // At least `least` bytes, and as many more as the buffer takes and the file has.
    size_t ReadBytes(int64_t offset, std::span<char> buffer, size_t least);
    void WriteBytes(int64_t offset, std::string_view bytes);
    [[nodiscard]] RegionLock Lock(int64_t offset, int64_t length) const { return {file_, offset, length}; }

private:
    File file_;
    std::string name_;
    std::string_view seek_verb_ = "seek";
    std::string_view read_verb_ = "read";
};

template <class Rec>
class RecordFile : public DataFile {
public:
    using DataFile::DataFile;

    [[nodiscard]] int64_t Count() const { return Size() / kSize; }

    // Reading in order is served from large blocks. The reference lasts until the next read.
    const Rec& Read(int64_t index) {
        const int64_t end = first_ + std::ssize(block_);
        if (index < first_ || index >= end) Fill(index, index == end && !block_.empty() ? kBlockRecords : 1);
        return block_[index - first_];
    }

    void ForgetReadAhead() { block_.clear(); }

    // Lets `change` work on the record as it is on disk now, and writes it if it changed. A lock
    // that cannot be had does not stop the write.
    template <class Change>
    Rec Update(int64_t index, Change change) {
        const RegionLock lock = Lock(index * kSize, kSize);
        Fill(index, 1);
        Rec record = block_.front();
        change(record);
        if (BytesOf(record) != BytesOf(block_.front())) WriteBytes(index * kSize, BytesOf(record));
        return block_.front() = record;
    }

private:
    static constexpr int64_t kSize = sizeof(Rec);
    static constexpr size_t kBlockRecords = 64 * size_t{1024} / sizeof(Rec);

    void Fill(int64_t index, size_t records) {
        block_.resize(records);
        const std::span bytes(reinterpret_cast<char*>(block_.data()), records * sizeof(Rec));
        block_.resize(ReadBytes(index * kSize, bytes, sizeof(Rec)) / sizeof(Rec));
        first_ = index;
    }

    std::vector<Rec> block_;
    int64_t first_ = 0;
};

// Reads one record and closes the file.
template <class Rec>
Rec ReadRecord(RecordFile<Rec> file, int64_t index) {
    const Rec record = file.Read(index);
    file.Close();
    return record;
}

// Record 0 of a file that need not be there.
template <class Rec>
std::optional<Rec> ReadOptionalRecord(std::string_view path, std::string name) {
    auto file = File::TryOpen(path, OpenMode::Read);
    if (!file) return std::nullopt;
    return ReadRecord<Rec>({*std::move(file), std::move(name)}, 0);
}

// The number of the last record; -1 for an empty file.
template <class Rec>
int64_t GetLastIndex(RecordFile<Rec> file) {
    const int64_t count = file.Count();
    file.Close();
    return count - 1;
}

// The words of the messages about a file that is replaced.
struct ReplacementWording {
    std::string Name;
    std::string_view CreateVerb = "create";
    std::string NameAfterFailedWrite = Name;
};
// Gives the file these bytes, whole or not at all.
void ReplaceDataFile(std::string_view path, std::string_view bytes, const ReplacementWording& words);

// The lines of a text file, each cut to kLongestText and trimmed.
std::vector<std::string> ReadTrimmedLines(std::string_view path, std::string_view name,
                                          std::string_view open_verb);

}  // namespace kvo
