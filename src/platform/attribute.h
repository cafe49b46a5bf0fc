// The PC text attribute: the one form that a colour has in the suite.
#pragma once

#include <cstdint>
#include <string_view>

namespace kvo {

using Attribute = uint8_t;

constexpr Attribute kBlack = 0;
constexpr Attribute kBlue = 1;
constexpr Attribute kGrey = 7;
constexpr Attribute kLightBlue = 9;
constexpr Attribute kYellow = 14;
constexpr Attribute kWhite = 15;

constexpr Attribute kBright = 0x08;
constexpr Attribute kBackgroundBits = 0x70;
constexpr Attribute kBlink = 0x80;

// The colour without its brightness, 0 to 7.
constexpr Attribute Foreground(Attribute attribute) {
    return attribute & 7;
}
constexpr Attribute Background(Attribute attribute) {
    return attribute >> 4 & 7;
}

// The foreground, brightness and blink of `ink`, on another background.
constexpr Attribute OnBackground(Attribute ink, Attribute background) {
    return (ink & ~kBackgroundBits) | (background << 4 & kBackgroundBits);
}

constexpr Attribute kWhiteOnBlue = OnBackground(kWhite, kBlue);

// The PC and ANSI number their eight colours differently.
constexpr char AnsiDigit(Attribute colour) {
    return std::string_view("04261537")[Foreground(colour)];
}

}  // namespace kvo
