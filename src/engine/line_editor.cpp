#include "engine/line_editor.h"

#include <utility>
#include <vector>

#include "engine/protocol_command.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

struct MacroKey {
    char Letter;
    std::string_view Label;
    MacroCode Code;
};
constexpr std::array<MacroKey, 8> kMacroKeys{{
    {'B', "[Baud]", MacroCode::Baud},
    {'C', "[Current Dir]", MacroCode::CurrentDir},
    {'D', "[Directory]", MacroCode::Directory},
    {'F', "[Filename]", MacroCode::FileName},
    {'M', "[Main Data Dir]", MacroCode::MainDataDir},
    {'P', "[Port]", MacroCode::Port},
    {'R', "[Real Baud]", MacroCode::RealBaud},
    {'U', "[UL Directory]", MacroCode::UploadDir},
}};

// What one backspace takes away: a character with the separator that followed it, or a code.
struct Stroke {
    size_t LengthBefore;
    size_t ColumnsShown;
    Attribute AttrBefore;
};

struct Field {
    size_t MaxLength;
    LineEditFlags Flags;
    std::string Text;
    std::vector<Stroke> Strokes;
};

bool Accepts(const LineEditFlags& flags, char key) {
    return flags.DateField || flags.DigitsOnly || flags.PhoneField ? IsDigit(key) : !IsControl(key);
}

char InTheFieldsCase(const Field& field, char key) {
    if (!field.Flags.CapitaliseWords) return field.Flags.UpperCase ? ToUpper(key) : key;
    return !field.Text.empty() && IsLetter(field.Text.back()) ? ToLower(key) : ToUpper(key);
}

std::string_view SeparatorAfter(const LineEditFlags& flags, size_t length) {
    if (flags.DateField && (length == 2 || length == 5)) return "/";
    if (flags.PhoneField && (length == 3 || length == 7)) return "-";
    return "";
}

void Store(Field& field, std::string_view bytes, size_t columns_shown) {
    field.Strokes.push_back({field.Text.size(), columns_shown, Session.CurAttr});
    field.Text += bytes;
    Session.Column += static_cast<int>(columns_shown);
}

void TypeChar(Field& field, char key) {
    const size_t room = field.MaxLength - field.Text.size();
    if (room == 0) return;
    std::string typed(1, InTheFieldsCase(field, key));
    if (room > 1) typed += SeparatorAfter(field.Flags, field.Text.size() + 1);
    Store(field, typed, typed.size());
    for (const char c : typed) PutChar(field.Flags.Secret ? '*' : c);
}

void TypeColourCode(Field& field) {
    const char digit = GetKey();
    if (!IsDigit(digit)) return;
    Store(field, std::string{kColorCode, digit}, 0);
    SetColorCode(*ColourOf(digit));
}

void TypeMacroCode(Field& field) {
    const auto* const macro = std::ranges::find(kMacroKeys, ToUpper(GetKey()), &MacroKey::Letter);
    if (macro == kMacroKeys.end()) return;
    Store(field, std::string{static_cast<char>(macro->Code)}, macro->Label.size());
    Print(Colour::Answer + macro->Label + Colour::Normal);
}

void TypeCode(Field& field) {
    if (field.Text.size() + 2 > field.MaxLength) return;
    if (field.Flags.ColourCodes && HasAnsi()) {
        TypeColourCode(field);
    } else if (field.Flags.MacroCodes) {
        TypeMacroCode(field);
    }
}

void DeleteLastInputChar(Field& field) {
    if (field.Strokes.empty()) return;
    const Stroke last = field.Strokes.back();
    field.Strokes.pop_back();
    field.Text.resize(last.LengthBefore);
    EraseChars(last.ColumnsShown);
    Session.Column = std::max(Session.Column - static_cast<int>(last.ColumnsShown), 0);
    SetTextAttr(last.AttrBefore);
}

void HandleKey(Field& field, char key) {
    if (Accepts(field.Flags, key)) TypeChar(field, key);
    if (key == kBackspace) DeleteLastInputChar(field);
    if (key == kCtrlP) TypeCode(field);
    while (key == kCtrlX && !field.Strokes.empty()) DeleteLastInputChar(field);
}

}  // namespace

std::string InputLine(size_t max_length, const LineEditFlags& flags) {
    CheckCarrier();
    Field field{.MaxLength = max_length, .Flags = flags};
    for (char key = kNoKey; key != kEnter && key != kCtrlN && !Session.ExitRequested;) {
        key = GetKey();
        HandleKey(field, key);
    }
    if (field.Text.empty()) {
        field.Text = flags.Default;
        Print(field.Text);
    }
    if (!flags.NoLineEnd) NewLine();
    return field.Text;
}

std::string InputUpper(size_t max_length) {
    return InputLine(max_length, {.UpperCase = true});
}

bool EditString(std::string& text, size_t max_length, const LineEditFlags& flags) {
    std::string answer = InputLine(max_length, flags);
    if (answer == " ") {
        NewLine();
        Print(Colour::Question + "Set TO NULL STRING");
        answer = GetYesNoInline() ? "" : text;
    } else if (answer.empty()) {
        answer = text;
    }
    return std::exchange(text, answer) != answer;
}

}  // namespace kvo
