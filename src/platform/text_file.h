// Text files as DOS keeps them: lines that end in CR LF, and a Ctrl-Z that ends the text.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace kvo {

constexpr std::string_view kLineEnd = "\r\n";

class TextReader {
public:
    explicit TextReader(File file) : file_(std::move(file)) {}
    static std::optional<TextReader> TryOpen(std::string_view path, OpenMode mode = OpenMode::Read);

    // The next line, cut to `longest`; nothing at the end of the text. A bare LF ends a line too.
    std::optional<std::string> ReadLine(size_t longest = std::numeric_limits<size_t>::max());
    void Close() { file_.Close(); }

private:
    std::optional<char> ReadChar();

    File file_;
    std::string block_;
    size_t next_ = 0;
    bool ended_ = false;
};

class TextWriter {
public:
    // With OpenMode::Append the text goes on in place of a Ctrl-Z at the end of the file.
    TextWriter(std::string_view path, OpenMode mode);

    // One write for each line, so that the lines of several nodes never run into each other.
    void WriteLine(std::string_view line = {});
    void Close() { file_.Close(); }

private:
    void SeekBeforeEofMark();
    std::optional<int64_t> FindEofMark();

    File file_;
};

// Creates or overwrites the file with exactly these bytes.
void WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace kvo
