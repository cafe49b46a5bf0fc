// The local text screen: video memory, with a window, a cursor and a colour to write in.
#pragma once

#include <array>
#include <string_view>

#include "platform/attribute.h"

namespace kvo {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
    char Character = ' ';
    Attribute Attr = kGrey;
    bool operator==(const Cell&) const = default;
};
using ScreenRow = std::array<Cell, kScreenColumns>;
using VideoMemory = std::array<ScreenRow, kScreenRows>;

// Columns and rows count from 1.
struct Position {
    int X = 1;
    int Y = 1;
    bool operator==(const Position&) const = default;
};

struct Rectangle {
    int X1, Y1, X2, Y2;
};
constexpr Rectangle kWholeScreen{1, 1, kScreenColumns, kScreenRows};

struct ScreenState {
    VideoMemory Cells;
    Rectangle Window = kWholeScreen;
    Position Cursor;  // on the screen, not in the window
    bool CursorVisible = true;
    Attribute Attr = kGrey;
    int BellsToRing = 0;
};
inline ScreenState Screen;

Cell& CellAt(Position on_screen);

// Puts the cursor in the window's top left corner. A rectangle off the screen is ignored.
void SetWindow(Rectangle window);

// Both count from the window's corner. A place outside the window is ignored.
void MoveCursor(Position in_window);
Position CursorPosition();

void ShowCursor();
void HideCursor();

void SetLocalAttr(Attribute attribute);
void SetLocalForeground(Attribute ink);
void SetLocalBackground(Attribute background);

void ClearWindow();
void ClearToEndOfRow();

// At the cursor, wrapping and scrolling in the window. Bell, backspace, CR and LF act; every other
// byte is a glyph.
void WriteLocal(char c);
void WriteLocal(std::string_view text);
void WriteLocalLine(std::string_view text = {});

// Straight into video memory, as far as the row reaches. The cursor stays where it is.
void PaintCells(Position on_screen, std::string_view text, Attribute attribute);

}  // namespace kvo
