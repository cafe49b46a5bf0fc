/*
 * Keeps an 80 by 25 text screen in memory and changes it as a terminal would. The functions share
 * the one global Screen, whose cursor is held in screen coordinates; MoveCursor and CursorPosition
 * translate from and to the window. Text goes byte by byte through WriteLocal, which keeps the
 * cursor inside the window and scrolls through LineFeed, while PaintCells heeds neither window nor
 * cursor.
 */
#include "platform/screen.h"

#include "platform/ascii.h"

namespace kvo {
namespace {

constexpr int kMostBellsAtOnce = 3;

void ClearRowFrom(Position start) {
    for (; start.X <= Screen.Window.X2; ++start.X) CellAt(start) = {' ', Screen.Attr};
}

// On the window's last row the cursor stays put and the rows move up instead, from the top down so
// that none is overwritten before it is copied. The column is kept, for only CR goes back to the
// left edge.
void LineFeed() {
    const Rectangle& window = Screen.Window;
    if (Screen.Cursor.Y < window.Y2) {
        ++Screen.Cursor.Y;
        return;
    }
    for (int y = window.Y1; y < window.Y2; ++y) {
        std::copy_n(&CellAt({window.X1, y + 1}), window.X2 - window.X1 + 1, &CellAt({window.X1, y}));
    }
    ClearRowFrom({window.X1, window.Y2});
}

bool Holds(const Rectangle& area, Position place) {
    return place.X >= area.X1 && place.X <= area.X2 && place.Y >= area.Y1 && place.Y <= area.Y2;
}

}  // namespace

// Takes places that count from 1 and throws std::out_of_range for one off the screen.
Cell& CellAt(Position on_screen) {
    return Screen.Cells.at(on_screen.Y - 1).at(on_screen.X - 1);
}

void SetWindow(Rectangle window) {
    const Position first{window.X1, window.Y1};
    const Position last{window.X2, window.Y2};
    // The third test refuses a rectangle whose right or bottom edge comes before its left or top
    // one.
    if (!Holds(kWholeScreen, first) || !Holds(kWholeScreen, last) || !Holds(window, first)) return;
    Screen.Window = window;
    Screen.Cursor = first;
}

void MoveCursor(Position in_window) {
    const Position place{Screen.Window.X1 + in_window.X - 1, Screen.Window.Y1 + in_window.Y - 1};
    if (Holds(Screen.Window, place)) Screen.Cursor = place;
}

Position CursorPosition() {
    return {Screen.Cursor.X - Screen.Window.X1 + 1, Screen.Cursor.Y - Screen.Window.Y1 + 1};
}

void ShowCursor() {
    Screen.CursorVisible = true;
}

void HideCursor() {
    Screen.CursorVisible = false;
}

void SetLocalAttr(Attribute attribute) {
    Screen.Attr = attribute;
}

void SetLocalForeground(Attribute ink) {
    Screen.Attr = OnBackground(ink, Background(Screen.Attr));
}

void SetLocalBackground(Attribute background) {
    Screen.Attr = OnBackground(Screen.Attr, background);
}

void ClearWindow() {
    for (int y = Screen.Window.Y1; y <= Screen.Window.Y2; ++y) ClearRowFrom({Screen.Window.X1, y});
    MoveCursor({1, 1});
}

void ClearToEndOfRow() {
    ClearRowFrom(Screen.Cursor);
}

void WriteLocal(char c) {
    Position& cursor = Screen.Cursor;
    switch (c) {
        case kBell: Screen.BellsToRing = std::min(Screen.BellsToRing + 1, kMostBellsAtOnce); break;
        case kBackspace: cursor.X = std::max(cursor.X - 1, Screen.Window.X1); break;
        case '\r': cursor.X = Screen.Window.X1; break;
        case '\n': LineFeed(); break;
        default:
            CellAt(cursor) = {c, Screen.Attr};
            // The wrap comes at once, not with the next glyph, so the cursor never rests beyond
            // X2. A glyph in the bottom right corner therefore scrolls the window.
            if (++cursor.X <= Screen.Window.X2) break;
            cursor.X = Screen.Window.X1;
            LineFeed();
    }
}

void WriteLocal(std::string_view text) {
    for (const char c : text) WriteLocal(c);
}

void WriteLocalLine(std::string_view text) {
    WriteLocal(text);
    WriteLocal("\r\n");
}

void PaintCells(Position on_screen, std::string_view text, Attribute attribute) {
    // From column 78 there is room for 80 - 78 + 1 = 3 characters; the rest is dropped.
    for (const char c : text.substr(0, kScreenColumns - on_screen.X + 1)) {
        CellAt(on_screen) = {c, attribute};
        ++on_screen.X;
    }
}

}  // namespace kvo
