// The frame of the chat screen, and painting on one side of it or both.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace kvo {

constexpr int kTopBorderRow = 2;
constexpr int kBottomBorderRow = 14;
constexpr int kChatTextRows = 9;

// Painting on one side leaves CurAttr behind; whoever does it brings that side back into line.
enum class Side { Local, Remote, Both };

void MoveOn(Side side, Position place);
void WriteOn(Side side, std::string_view text);

// Both screens. Terminals disagree on whether a background colour fills what is erased, so erasing
// is done on black.
void PrepareToErase();
void ClearChatRow(Position from);

// Both screens, for a caller with ANSI and colour only.
void SetChatColor(Attribute attribute);

// A row of one colour, but for the part in the middle that stands out in white.
struct Bar {
    std::string Left;
    std::string Middle;
    std::string Right;
};
Bar BuildChatBorder(std::string_view name, int line_style);
void DrawChatBar(Side side, int row, const Bar& bar, Attribute colours);

// With empty windows.
void DrawChatScreen(std::string_view top_name, std::string_view bottom_name, int line_style,
                    double chat_seconds);
void DrawChatClock(double chat_seconds);

}  // namespace kvo
