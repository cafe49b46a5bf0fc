// Code page 437, in which the suite holds all text, and the UTF-8 of the sysop's terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvo {

// The picture that the PC shows for the byte; control bytes have theirs too.
char32_t GlyphOf(char c);

// The bytes from 32 up; nothing for a character that the code page lacks.
std::optional<char> FromUnicode(char32_t character);

void AppendGlyph(std::string& utf8, char c);

}  // namespace kvo
