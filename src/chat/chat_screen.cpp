#include "chat/chat_screen.h"

#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/status_line.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr int kTitleRow = 1;
constexpr int kMiddleRow = 13;
constexpr Position kClockPlace{2, kMiddleRow};
constexpr Position kDurationPlace{75, kMiddleRow};
constexpr size_t kInsideWidth = kScreenColumns - 2;

constexpr std::string_view kTitle = " K.V.O. Split Screen Chat v1.1 Beta";
constexpr std::string_view kCredit = "Selkor Software ";
constexpr std::string_view kSysopHint = "                  CTRL-O = Toggle SysOp Help                     ";
constexpr std::string_view kCallerHint = "                  CTRL-U = Toggle User Help                      ";

struct LineStyle {
    char TopLeft, TopRight, LeftBracket, RightBracket, Fill, BottomLeft, BottomRight;
};
constexpr std::array<LineStyle, 4> kLineStyles{{
    {'\xC9', '\xBB', '\xB5', '\xC6', '\xCD', '\xC8', '\xBC'},  // ╔ ╗ ╡ ╞ ═ ╚ ╝
    {'\xD5', '\xB8', '\xB5', '\xC6', '\xCD', '\xD4', '\xBE'},  // ╒ ╕ ╡ ╞ ═ ╘ ╛
    {'\xD6', '\xB7', '\xB4', '\xC3', '\xC4', '\xD3', '\xBD'},  // ╓ ╖ ┤ ├ ─ ╙ ╜
    {'\xDA', '\xBF', '\xB4', '\xC3', '\xC4', '\xC0', '\xD9'},  // ┌ ┐ ┤ ├ ─ └ ┘
}};

void SetColorsOn(Side side, Attribute colours) {
    if (side == Side::Both) {
        // SetColors would turn only the local screen grey for a caller without colour.
        if (HasAnsi() && !HasAnsiColour()) SetTextAttr(kGrey);
        SetColors(colours);
    } else if (HasAnsiColour() && side == Side::Local) {
        SetLocalAttr(colours);
    } else if (HasAnsiColour()) {
        SendRemote(colours == kGrey ? "\x1B[0m" : std::string("\x1B[0;1;3") + AnsiDigit(colours) + ";40m");
    }
}

void DrawWindowFrame(int border_row, std::string_view name, int line_style) {
    const LineStyle& style = kLineStyles.at(line_style - 1);
    const Bar bottom_edge{style.BottomLeft + std::string(kInsideWidth, style.Fill) + style.BottomRight};
    DrawChatBar(Side::Both, border_row, BuildChatBorder(name, line_style), kLightBlue);
    DrawChatBar(Side::Both, border_row + kChatTextRows + 1, bottom_edge, kLightBlue);
}

void DrawMiddleBar(double chat_seconds) {
    const std::string clock = ' ' + FormatShortTime();
    const std::string duration = SecondsToHM(chat_seconds) + ' ';
    SetColorsOn(Side::Both, kWhiteOnBlue);
    GotoXY({1, kMiddleRow});
    WriteLocal(clock + std::string(kSysopHint) + duration);
    SendRemote(clock + std::string(kCallerHint) + duration);
    SetColorsOn(Side::Both, kGrey);
}

}  // namespace

void MoveOn(Side side, Position place) {
    if (side != Side::Remote) MoveCursor(place);
    if (side != Side::Local) SendRemote(CursorSequence(place));
}

void WriteOn(Side side, std::string_view text) {
    switch (side) {
        case Side::Local: WriteLocal(text); break;
        case Side::Remote: SendRemote(text); break;
        case Side::Both: Print(text); break;
    }
}

void PrepareToErase() {
    if (Background(Session.CurAttr) != kBlack) SetTextAttr(kGrey);
}

void ClearChatRow(Position from) {
    PrepareToErase();
    GotoXY(from);
    ClearToEndOfRow();
    SendRemote("\x1B[0K");
}

void SetChatColor(Attribute attribute) {
    if (HasAnsiColour()) SetTextAttr(attribute);
}

Bar BuildChatBorder(std::string_view name, int line_style) {
    constexpr size_t kLongestName = 36;
    const LineStyle& style = kLineStyles.at(line_style - 1);
    const std::string label = ' ' + std::string(name.substr(0, kLongestName)) + ' ';
    const size_t fill = kInsideWidth - label.size() - 2;
    return {.Left = style.TopLeft + std::string(fill / 2, style.Fill) + style.LeftBracket,
            .Middle = label,
            .Right = style.RightBracket + std::string(fill - fill / 2, style.Fill) + style.TopRight};
}

void DrawChatBar(Side side, int row, const Bar& bar, Attribute colours) {
    SetColorsOn(side, colours);
    MoveOn(side, {1, row});
    WriteOn(side, bar.Left);
    if (!bar.Middle.empty()) {
        SetColorsOn(side, kWhite);
        WriteOn(side, bar.Middle);
        SetColorsOn(side, colours);
        WriteOn(side, bar.Right);
    }
    SetColorsOn(side, kGrey);
}

void DrawChatScreen(std::string_view top_name, std::string_view bottom_name, int line_style,
                    double chat_seconds) {
    // Row 24 is written to its last column, which must not scroll the screen.
    SetWindow(kWholeScreen);
    SetColorsOn(Side::Both, kGrey);
    ClearScreen();
    const Bar title{PadStr(kTitle, kScreenColumns - kCredit.size()).append(kCredit)};
    DrawChatBar(Side::Both, kTitleRow, title, kWhiteOnBlue);
    DrawWindowFrame(kTopBorderRow, top_name, line_style);
    DrawMiddleBar(chat_seconds);
    DrawWindowFrame(kBottomBorderRow, bottom_name, line_style);
    DrawStatusLine();
}

void DrawChatClock(double chat_seconds) {
    SetColorsOn(Side::Both, kWhiteOnBlue);
    GotoXY(kClockPlace);
    Print(FormatShortTime());
    GotoXY(kDurationPlace);
    Print(SecondsToHM(chat_seconds));
}

}  // namespace kvo
