// Colour codes in texts, and attributes on the two screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "platform/attribute.h"

namespace kvo {

// The ten entries of the caller's own colour table, by what the suite uses them for.
enum class Colour { Detail, Normal, Highlight, Answer, Prompt, Title, Field, Question, Alert, Total };

// In a text, this byte and a digit choose a colour. Neither is shown.
constexpr char kColorCode = Ctrl('C');

std::string ColorCode(Colour colour);
std::string operator+(Colour colour, std::string_view text);
std::string operator+(const std::string& text, Colour colour);

// What the byte after kColorCode chooses: it may be a digit or a byte from 0 to 9.
std::optional<Colour> ColourOf(char selector);

std::string StripColorCodes(std::string_view text);
// A kColorCode at the very end has nothing to choose, and counts.
size_t CountVisibleChars(std::string_view text);

Attribute AttrOf(Colour colour);

// Both screens, with the shortest sequence that leads there from CurAttr.
void SetTextAttr(Attribute attribute);
// Both screens, whatever was painted on either of them behind CurAttr's back.
void ForceTextAttr(Attribute attribute);
// The sequence that sets the attribute from any state.
std::string AttrToAnsi(Attribute attribute);

// None of these does anything for a caller without ANSI.
void SetColorCode(Colour colour);
// Also turns the caller's background black: follow it with SetBackground for another.
void SetForeground(Attribute ink);
void SetBackground(Attribute background);
void SetColors(Attribute attribute);

}  // namespace kvo
