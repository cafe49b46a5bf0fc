// Control bytes by name, and letter case as DOS knows it: a to z only.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kvo {

constexpr char Ctrl(char letter) {
    return static_cast<char>(letter - '@');
}

constexpr char kBell = '\a';
constexpr char kBackspace = '\b';
constexpr char kFormFeed = '\f';
constexpr char kEnter = '\r';
constexpr char kEndOfFileMark = Ctrl('Z');
constexpr char kEscape = '\x1B';
constexpr char kDelete = '\x7F';

constexpr bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool IsLetter(char c) {
    return ToUpper(c) != ToLower(c);
}
constexpr bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

inline std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), ToUpper);
    return upper;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToUpper, ToUpper);
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return EqualIgnoringCase(text.substr(0, start.size()), start);
}

}  // namespace kvo
