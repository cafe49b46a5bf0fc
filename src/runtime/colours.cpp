/*
 * Turns colours and attributes into ANSI sequences for the caller and into the same attribute on
 * the local screen. Session.CurAttr remembers the attribute last set, and SetTextAttr works out
 * from it what has to be sent, so each setter that changes the screens must update it too.
 * AnsiSequence builds the sequences for whole attributes; SetForeground and SetBackground build
 * their own.
 */
#include "runtime/colours.h"

#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {
namespace {

constexpr int kColourCount = 10;

void AddAnsiParam(std::string& sequence, std::string_view parameter) {
    // The first parameter follows the bracket directly; after the 0 of a reset, as after any other
    // parameter, a semicolon is needed.
    if (!sequence.ends_with('[')) sequence += ';';
    sequence += parameter;
}

std::string ForegroundParam(Attribute attribute) {
    return {'3', AnsiDigit(attribute)};
}

std::string BackgroundParam(Attribute background) {
    return {'4', AnsiDigit(background)};
}

// With no `from`, the sequence begins with a reset.
std::string AnsiSequence(std::optional<Attribute> from, Attribute to) {
    std::string sequence = from ? "\x1B[" : "\x1B[0";
    // A reset leaves the terminal at kGrey, so only what differs from that needs a parameter.
    const Attribute start = from.value_or(kGrey);
    if (Foreground(to) != Foreground(start)) AddAnsiParam(sequence, ForegroundParam(to));
    if (Background(to) != Background(start)) AddAnsiParam(sequence, BackgroundParam(Background(to)));
    if ((to & kBlink) != 0) AddAnsiParam(sequence, "5");
    if ((to & kBright) != 0) AddAnsiParam(sequence, "1");
    return sequence + 'm';
}

void Apply(Attribute attribute, std::string_view sequence) {
    Session.CurAttr = attribute;
    if (HasAnsi()) SendRemote(sequence);
    SetLocalAttr(attribute);
}

}  // namespace

std::string ColorCode(Colour colour) {
    return {kColorCode, static_cast<char>('0' + static_cast<int>(colour))};
}

std::string operator+(Colour colour, std::string_view text) {
    return ColorCode(colour).append(text);
}

std::string operator+(const std::string& text, Colour colour) {
    return text + ColorCode(colour);
}

std::optional<Colour> ColourOf(char selector) {
    // The cast keeps bytes above 127 from turning negative where char is signed, which would get
    // them past the range check.
    const int number = IsDigit(selector) ? selector - '0' : static_cast<unsigned char>(selector);
    if (number >= kColourCount) return std::nullopt;
    return static_cast<Colour>(number);
}

std::string StripColorCodes(std::string_view text) {
    std::string stripped;
    // The step is chosen by the byte just looked at, so a code takes its selector with it. A code
    // at the very end steps past the size, which ends the loop.
    for (size_t i = 0; i < text.size(); i += text[i] == kColorCode ? 2 : 1) {
        if (text[i] != kColorCode) stripped += text[i];
    }
    return stripped;
}

size_t CountVisibleChars(std::string_view text) {
    // "ab" with a whole code has 4 bytes, 2 of them visible, and counts 2. "ab" with a lone
    // kColorCode has 3, and the odd byte left over makes it count 3.
    const size_t visible = StripColorCodes(text).size();
    // Codes take two bytes each, so an odd remainder is one that was cut short.
    return visible + (text.size() - visible) % 2;
}

Attribute AttrOf(Colour colour) {
    // The table holds two sets of ten, and the second is for users who have the colour option on.
    return Session.User
        .ColorTable[static_cast<int>(colour) + (HasOption(UserOption::Colour) ? kColourCount : 0)];
}

void SetTextAttr(Attribute attribute) {
    // This is more than a saving: for an unchanged attribute without brightness or blink,
    // AnsiSequence would give a sequence with no parameters, which a terminal takes as a reset.
    if (attribute == Session.CurAttr) return;
    // ANSI can turn brightness and blink off only by a reset.
    const bool needs_reset = (Session.CurAttr & ~attribute & (kBright | kBlink)) != 0;
    Apply(attribute, needs_reset ? AttrToAnsi(attribute) : AnsiSequence(Session.CurAttr, attribute));
}

void ForceTextAttr(Attribute attribute) {
    Apply(attribute, AttrToAnsi(attribute));
}

std::string AttrToAnsi(Attribute attribute) {
    return AnsiSequence(std::nullopt, attribute);
}

void SetColorCode(Colour colour) {
    if (HasAnsi()) SetTextAttr(AttrOf(colour));
}

void SetForeground(Attribute ink) {
    if (HasAnsiColour()) {
        SetLocalForeground(ink);
        SendRemote(std::string("\x1B[0;") + ((ink & kBlink) != 0 ? "5;" : "") +
                   ((ink & kBright) != 0 ? "1;" : "") + ForegroundParam(ink) + 'm');
        Session.CurAttr = OnBackground(ink, Background(Session.CurAttr));
    } else if (HasAnsi()) {
        // Nothing is sent here: a caller with ANSI but no colour keeps grey, whatever ink was
        // asked for.
        SetLocalForeground(kGrey);
        Session.CurAttr = kGrey;
    }
}

void SetBackground(Attribute background) {
    if (HasAnsiColour()) {
        SetLocalBackground(background);
        SendRemote("\x1B[" + BackgroundParam(background) + 'm');
        Session.CurAttr = OnBackground(Session.CurAttr, background);
    } else if (HasAnsi()) {
        SetLocalBackground(kBlack);
        Session.CurAttr = kGrey;
    }
}

void SetColors(Attribute attribute) {
    // The foreground has to go first, because its reset would wipe out a background already sent.
    SetForeground(OnBackground(attribute, kBlack));
    SetBackground(Background(attribute));
}

}  // namespace kvo
