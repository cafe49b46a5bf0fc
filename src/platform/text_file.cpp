/*
 * Reads and writes DOS text line by line. The reader takes bytes from a block that it refills as
 * needed, and stops for good at a Ctrl-Z or the end of the file. The writer, when it appends,
 * first cuts the file at its mark.
 */
#include "platform/text_file.h"

#include "platform/ascii.h"

namespace kvo {

std::optional<TextReader> TextReader::TryOpen(std::string_view path, OpenMode mode) {
    auto file = File::TryOpen(path, mode);
    if (!file) return std::nullopt;
    return TextReader(*std::move(file));
}

std::optional<std::string> TextReader::ReadLine(size_t longest) {
    auto c = ReadChar();
    if (!c) return std::nullopt;
    std::string line;
    for (; c && *c != '\n'; c = ReadChar()) {
        // One byte beyond the limit is kept, to make room for a CR. With a limit of 3, "abc" and
        // CR lose the CR, and "abcdef" is held as "abcd" and cut to "abc". The rest of a long line
        // is read and dropped.
        if (line.size() <= longest) line += *c;
    }
    if (line.size() > longest || line.ends_with('\r')) line.pop_back();
    return line;
}

std::optional<char> TextReader::ReadChar() {
    constexpr size_t kBlockSize = 4096;
    if (!ended_ && next_ == block_.size()) {
        block_.resize(kBlockSize);
        block_.resize(file_.Read(block_));
        next_ = 0;
    }
    // The position stays on the mark, so later calls give nothing either.
    ended_ = block_.empty() || block_[next_] == kEndOfFileMark;
    if (ended_) return std::nullopt;
    return block_[next_++];
}

TextWriter::TextWriter(std::string_view path, OpenMode mode) : file_(path, mode) {
    if (mode == OpenMode::Append) SeekBeforeEofMark();
}

void TextWriter::WriteLine(std::string_view line) {
    file_.Write(std::string(line).append(kLineEnd));
}

void TextWriter::SeekBeforeEofMark() {
    if (!FindEofMark()) return;
    // Another node may be about to remove the same mark and write its line there.
    const RegionLock lock(file_, 0, std::numeric_limits<int64_t>::max());
    if (const auto mark = FindEofMark()) file_.Truncate(*mark);
}

// What follows the mark in the last block is padding, unless somebody has written lines there.
std::optional<int64_t> TextWriter::FindEofMark() {
    constexpr int64_t kDosBlockSize = 128;
    const int64_t size = file_.Size();
    if (size == 0) return std::nullopt;
    // The last block is never an empty one: a size of 300 gives 256, and a size of 256 gives 128.
    const int64_t start = (size - 1) / kDosBlockSize * kDosBlockSize;
    std::string block(kDosBlockSize, '\0');
    block.resize(file_.ReadAt(start, block));
    // Without a line feed, rfind gives npos, and adding 1 makes the search begin at 0.
    const size_t mark = block.find(kEndOfFileMark, block.rfind('\n') + 1);
    if (mark == std::string::npos) return std::nullopt;
    return start + static_cast<int64_t>(mark);
}

void WriteWholeFile(std::string_view path, std::string_view bytes) {
    File file(path, OpenMode::Create);
    file.Write(bytes);
    file.Close();
}

}  // namespace kvo
