// Information codes: two or three bytes in a text that stand for a value of the board, the caller
// or the clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii.h"

namespace kvo {

constexpr char kSystemCode = Ctrl('S');
constexpr char kDroppedCode = Ctrl('T');  // with two digits; stands for nothing
constexpr char kCallerCode = Ctrl('U');

// The value of the code at the start of the text, and how many bytes the code takes.
struct InfoValue {
    std::string Text;
    size_t CodeLength;
};
std::optional<InfoValue> ExpandInfoCode(std::string_view text);

// In what a caller may have uploaded, the codes for the board's paths and private texts show nothing.
enum class Author { Sysop, Uploader };

// The text with its codes replaced, cut to kLongestText.
std::string ExpandInfoCodes(std::string_view text, Author author = Author::Sysop);

}  // namespace kvo
