/*
 * Draws a help box over a chat window and takes it away again. ShowChatHelp serves both sides, but
 * they close differently: the sysop's box puts back rows from a copy of the screen made on
 * opening, while the user's rows are sent again from the local screen, which that box never
 * covered. Either way the cursor returns to the window's own position.
 */
#include "chat/chat_help.h"

#include <utility>

#include "chat/chat_screen.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

struct HelpBox {
    std::string_view Title;
    std::array<std::string_view, kChatTextRows> Rows;
    Position Cursor;  // its row counts from the border
};

// Stands in a row for the ten digits, each in the colour that it chooses.
constexpr std::string_view kColourSample = "0123456789";

// clang-format off
constexpr HelpBox kSysopHelp{"SysOp Help", {
    "",
    "   CTRL-B = Clear Screen   CTRL-I = TAB              CTRL-S = Refresh Screen",
    "   CTRL-D = DOS Shell      CTRL-M = Enter            CTRL-W = Erase Word",
    "   CTRL-G = Bell           CTRL-P+# = (0123456789)   CTRL-X = Erase Line",
    "   CTRL-H = Erase Char     CTRL-R = Erase Window",
    "",
    "   //TYPE = Type File      //BEEP = Local/Remote     CTRL-F10/@ = Exit Chat",
    "   F5 = Exit Door          HOME = Toggle Capture",
    "",
}, {49, 8}};

// The cursor rests just behind the last text: the //BEEP row is the seventh below the border and
// ends in column 40, hence 41 and 7. Empty rows count, since they are drawn too and hide the
// window.
constexpr HelpBox kUserHelp{"User Help", {
    "",
    "   CTRL-B = Clear Screen   CTRL-M = Enter            CTRL-S = Refresh Screen",
    "   CTRL-G = Bell           CTRL-P+# = (0123456789)   CTRL-W = Erase Word",
    "   CTRL-H = Erase Char     CTRL-R = Erase Window     CTRL-X = Erase Line",
    "   CTRL-I = TAB",
    "",
    "   //BEEP = Local/Remote   @ = Exit Chat",
    "",
    "",
}, {41, 7}};
// clang-format on

void SetAttrOn(Side side, Attribute attribute) {
    if (side == Side::Local) {
        SetLocalAttr(attribute);
    } else {
        SendRemote(AttrToAnsi(attribute));
    }
}

void ColourTheSample(Side side, Position place) {
    MoveOn(side, place);
    for (const char digit : kColourSample) {
        // Relies on each digit of the sample having a colour. The last one stays set until
        // ShowChatHelp restores the current attribute.
        SetAttrOn(side, AttrOf(*ColourOf(digit)));
        WriteOn(side, {&digit, 1});
    }
}

void ShowChatHelp(Side side, const HelpBox& box, int border_row, int line_style) {
    DrawChatBar(side, border_row, BuildChatBorder(box.Title, line_style), kLightBlue);
    int row = border_row;
    for (const std::string_view text : box.Rows) {
        DrawChatBar(side, ++row, {PadStr(text, kScreenColumns)}, kWhite);
        const size_t sample = text.find(kColourSample);
        if (sample != std::string_view::npos && HasAnsiColour()) {
            // Columns count from 1 and the search from 0: found at 39, the sample starts in column
            // 40.
            ColourTheSample(side, {static_cast<int>(sample) + 1, row});
        }
    }
    MoveOn(side, {box.Cursor.X, border_row + box.Cursor.Y});
    SetAttrOn(side, Session.CurAttr);
}

// From the local screen rather than the history, which does not know every colour that was typed in.
void SendRowAgain(int row) {
    Attribute pen = kGrey;
    // Sent outright, since the colour in force on the remote side is not known here; from then on
    // the pen follows it.
    SendRemote(AttrToAnsi(pen));
    MoveOn(Side::Remote, {1, row});
    for (const Cell& cell : Screen.Cells[row - 1]) {
        // The exchange gives the former colour and keeps the new one, so a run of cells in one
        // colour costs a single sequence.
        if (std::exchange(pen, cell.Attr) != cell.Attr) SendRemote(AttrToAnsi(pen));
        SendRemote({&cell.Character, 1});
    }
}

}  // namespace

void ToggleSysopHelp(SysopHelp& box, const ChatWindow& window, int line_style) {
    if (!box) {
        // The copy has to be made before the box is drawn.
        box = Screen.Cells;
        HideCursor();
        ShowChatHelp(Side::Local, kSysopHelp, window.BorderRow, line_style);
        return;
    }
    const int first = window.BorderRow - 1;
    // Puts back just the border and the text rows, so that changes elsewhere on the screen since
    // the opening remain. Rows count from 1, array entries from 0.
    std::copy_n(box->begin() + first, 1 + kChatTextRows, Screen.Cells.begin() + first);
    box.reset();
    MoveCursor(window.Cursor());
    ShowCursor();
}

void ToggleUserHelp(bool& open, const ChatWindow& window, int line_style) {
    open = !open;
    if (open) return ShowChatHelp(Side::Remote, kUserHelp, window.BorderRow, line_style);
    // Row 0 is the border, hence one row more than the text has.
    for (int row = 0; row <= kChatTextRows; ++row) SendRowAgain(window.BorderRow + row);
    // The last cell sent may have left another colour behind.
    SetAttrOn(Side::Remote, Session.CurAttr);
    MoveOn(Side::Remote, window.Cursor());
}

}  // namespace kvo
