/*
 * Does the file work beneath RecordFile and the text readers, so that callers need not test for
 * errors: a failure is reported under the file's name and ends the door. RecordFile turns record
 * numbers into the offsets that ReadBytes and WriteBytes take. An open file is closed before the
 * halt.
 */
#include "runtime/record_file.h"

#include "platform/dos_error.h"
#include "platform/text_file.h"
#include "runtime/halt.h"
#include "runtime/text.h"

namespace kvo {
namespace {

File OpenOrHalt(std::string_view path, OpenMode mode, std::string_view verb, std::string_view name) {
    auto file = File::TryOpen(path, mode);
    if (!file) Fatal(verb, name);
    return *std::move(file);
}

}  // namespace

// file_ is declared before name_, so the open can still use `name` before it is moved from.
// Swapping the two fields would break that.
DataFile::DataFile(std::string_view path, std::string name, OpenMode mode)
    : file_(OpenOrHalt(path, mode, "access", name)), name_(std::move(name)) {}

void DataFile::Close() {
    CloseOrHalt(file_, name_);
}

void DataFile::SetVerbs(std::string_view seek, std::string_view read) {
    // Only views are kept, so the words must outlive this object.
    seek_verb_ = seek;
    read_verb_ = read;
}

size_t DataFile::ReadBytes(int64_t offset, std::span<char> buffer, size_t least) {
    if (offset < 0) CloseAndHalt(file_, seek_verb_, name_);
    size_t count = 0;
    // A short block at the end of a file is no failure. With records of 100 bytes and 250 bytes
    // left, `least` is 100, the count is 250 and Fill keeps 2 records.
    if (!Succeeds([&] { count = file_.ReadAt(offset, buffer); }) || count < least) {
        CloseAndHalt(file_, read_verb_, name_);
    }
    return count;
}

void DataFile::WriteBytes(int64_t offset, std::string_view bytes) {
    if (!Succeeds([&] { file_.WriteAt(offset, bytes); })) CloseAndHalt(file_, "write", name_);
}

void ReplaceDataFile(std::string_view path, std::string_view bytes, const ReplacementWording& words) {
    std::optional<ReplacementFile> file;
    if (!Succeeds([&] { file.emplace(path); })) Fatal(words.CreateVerb, words.Name);
    if (!Succeeds([&] { file->Draft().Write(bytes); })) {
        // Reports without halting, because the draft must be closed first; the halt then comes
        // before Commit.
        ReportFailure("write", words.Name);
        CloseOrHalt(file->Draft(), words.NameAfterFailedWrite);
        throw Halt{};
    }
    if (!Succeeds([&] { file->Commit(); })) Fatal("close", words.Name);
}

std::vector<std::string> ReadTrimmedLines(std::string_view path, std::string_view name,
                                          std::string_view open_verb) {
    TextReader file(OpenOrHalt(path, OpenMode::Read, open_verb, name));
    std::vector<std::string> lines;
    const auto read_all = [&] {
        while (const auto line = file.ReadLine(kLongestText)) lines.emplace_back(Trim(*line));
    };
    if (!Succeeds(read_all)) CloseAndHalt(file, "read", name);
    CloseOrHalt(file, name);
    return lines;
}

}  // namespace kvo
