/*
 * Reads and formats numbers, and cuts, pads and replaces text. Functions that return a string_view
 * copy nothing, so their result lasts only as long as the text passed in; those that return a
 * string own it. Several rely on npos for "not found" and on how it behaves in substr or when 1 is
 * added.
 */
#include "runtime/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/fields.h"

namespace kvo {
namespace {

// Takes the blanks and the sign from the front of a number.
int TakeSign(std::string_view& text) {
    text = TrimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative ? -1 : 1;
}

}  // namespace

int32_t StrToLong(std::string_view text) {
    // Only the first byte decides on -1: "abc" gives -1, but "-abc" passes and gives 0. The text
    // "-1" gives -1 as well, so callers cannot tell the two apart.
    if (text.empty() || !(IsDigit(text[0]) || IsOneOf(text[0], " +-$"))) return -1;
    const int sign = TakeSign(text);
    const bool hexadecimal = text.starts_with('$');
    const std::string_view digits = hexadecimal ? "0123456789ABCDEF" : "0123456789";
    const uint64_t largest = hexadecimal ? UINT32_MAX : INT32_MAX;

    uint64_t value = 0;
    for (const char c : text.substr(hexadecimal ? 1 : 0)) {
        const size_t digit = IsDigit(c) ? c - '0' : digits.find(ToUpper(c));
        // Stops before the digit that would overflow, keeping what it has: "2147483648" gives
        // 214748364.
        if (digit == std::string_view::npos || value * digits.size() + digit > largest) break;
        value = value * digits.size() + digit;
    }
    // "$FFFFFFFF" is within the hexadecimal limit and becomes -1 in 32 bits.
    return static_cast<int32_t>(sign * static_cast<int64_t>(value));
}

double StrToReal(std::string_view text) {
    const int sign = TakeSign(text);
    double value = 0;
    // Leaves 0 in place when there is no number. It accepts no plus sign, which TakeSign has
    // already removed.
    std::from_chars(text.data(), text.data() + text.size(), value);
    // A second minus sign makes the value negative, so "--5" gives 0; infinity and NaN fail the
    // test too.
    return value >= 0 && value <= Real6::kLargest ? sign * value : 0;
}

std::string FormatLongInt(int64_t number) {
    return std::to_string(number);
}

std::string FormatReal(double number, size_t width, int decimals) {
    // Rounding is done here because printf takes an exact half to the even digit: 2.5 would print
    // as 2, not 3.
    const double scale = std::pow(10, decimals);
    // Adding 0 turns a rounded -0 into 0.
    const double rounded = std::round(number * scale) / scale + 0.0;
    std::array<char, kLongestText> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "%.*f", decimals, rounded);
    // snprintf returns the length it would have needed, which can exceed the buffer.
    return PadStr({digits.data(), std::min<size_t>(length, digits.size() - 1)}, width, Align::Right);
}

std::string FormatTwoDigits(int number) {
    return {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

std::string PadStr(std::string_view text, size_t width, Align align) {
    std::string padded(text);
    if (text.size() < width) padded.insert(align == Align::Left ? text.size() : 0, width - text.size(), ' ');
    return padded;
}

std::string_view Slice(std::string_view text, size_t start, size_t length) {
    // substr throws for a start beyond the end, and TrimLeft passes npos when the text is all
    // blanks.
    return text.substr(std::min(start, text.size()), length);
}

std::string_view TrimLeft(std::string_view text) {
    return Slice(text, text.find_first_not_of(' '));
}

std::string_view TrimRight(std::string_view text) {
    // For a text of blanks, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view Trim(std::string_view text) {
    return TrimLeft(TrimRight(text));
}

std::string_view CutAtFirstSpace(std::string_view text) {
    return text.substr(0, text.find(' '));
}

std::string_view WithoutLastChar(std::string_view text) {
    // For an empty text the length wraps to npos, and the result is still empty.
    return text.substr(0, text.size() - 1);
}

std::string RemoveSpaces(std::string_view text) {
    return ReplaceAll(text, " ", "");
}

std::string ProperCase(std::string_view text) {
    std::string proper;
    // A letter is lowered only after another letter, so "o'brien smith" becomes "O'Brien Smith".
    for (const char c : text) proper += !proper.empty() && IsLetter(proper.back()) ? ToLower(c) : ToUpper(c);
    return proper;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    std::string replaced;
    size_t found = 0;
    // An empty `find` would match at 0 for ever without using up any text.
    while (!find.empty() && (found = text.find(find)) != std::string_view::npos) {
        replaced.append(text.substr(0, found)).append(replacement);
        // Matches do not overlap: with "aa" replaced by "b", "aaa" becomes "ba".
        text.remove_prefix(found + find.size());
    }
    return replaced.append(text);
}

std::string Repeat(std::string_view text, size_t times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace kvo
