// Texts and the numbers in them. Text is bytes of code page 437; only byte 32 is a blank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ascii.h"

namespace kvo {

// The most of a display text, a line of a text file or a command line that is ever used.
constexpr size_t kLongestText = 160;

// The number at the start of the text, decimal or "$" and hexadecimal; -1 when nothing there
// could begin one.
int32_t StrToLong(std::string_view text);
// Likewise with a fraction and an exponent; 0 when there is none.
double StrToReal(std::string_view text);

std::string FormatLongInt(int64_t number);
// Rounded half away from zero, and right-aligned in `width`.
std::string FormatReal(double number, size_t width = 0, int decimals = 0);
// With a leading zero, or the last two digits of a longer number.
std::string FormatTwoDigits(int number);

enum class Align { Left, Right };
// Never cuts.
std::string PadStr(std::string_view text, size_t width, Align align = Align::Left);

// As much of the text as there is from `start` on, counted from 0.
std::string_view Slice(std::string_view text, size_t start, size_t length = std::string_view::npos);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);
std::string_view CutAtFirstSpace(std::string_view text);
std::string_view WithoutLastChar(std::string_view text);

std::string RemoveSpaces(std::string_view text);
std::string ProperCase(std::string_view text);
// What a replacement brings in is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
std::string Repeat(std::string_view text, size_t times);
std::string Quoted(std::string_view text);

}  // namespace kvo
