// Output that the caller can stop, skip or hold at any character, wrapped to the caller's width.
#pragma once

#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "platform/text_file.h"
#include "runtime/info_codes.h"

namespace kvo {

// At the start of a text, this or "~*" centres it.
constexpr char kCentreMark = Ctrl('B');

// What the caller's keys have asked of the output.
struct DisplayFlags {
    bool Aborted = false;
    bool NextSection = false;  // with Aborted: only this section is to end
};

// Takes every key that is waiting.
void CheckListingKeys(DisplayFlags& flags);

// With colour codes, but no information codes, wrapping or line end. Clears the flags first.
void DisplayLine(std::string_view text, DisplayFlags& flags);

// Unless the text ends in kHardLineEnd, the next one goes on after a blank on the same line.
void DisplayWrapped(std::string_view text, DisplayFlags& flags, Author author = Author::Sysop);

// A paragraph of its own; nothing once the output is aborted.
void DisplayWrappedLine(std::string_view text, DisplayFlags& flags, Author author = Author::Sysop);

enum class TextFlow { PerLine, Paragraphs };

// To the end of the file or a stop key; then the file is closed.
void DisplayText(TextReader& file, TextFlow flow, Author author);

// Ends with the pause prompt, also when the file is missing.
void DisplayFile(std::string_view path, TextFlow flow);

// How many bytes of the text go on a line that has `room` columns left, of `width` in all.
size_t FitToRoom(std::string_view text, int room, int width);

}  // namespace kvo
