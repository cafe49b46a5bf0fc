// One party's window: nine rows of history and the line being typed. Every change shows at once on
// both screens. The parties type in turn, so each begins by placing both cursors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "runtime/colours.h"

namespace kvo {

struct ChatWindow {
    int BorderRow = 0;
    std::string Name;
    Attribute BaseColor = kGrey;
    Attribute Color = BaseColor;      // what typing uses now
    std::optional<Colour> KeptColor;  // chosen with Ctrl-P; its code begins every later line
    std::vector<std::string> Lines;   // one for each row above the cursor
    std::string Line;                 // characters and colour codes
    std::string Carry;                // a word that the wrap has moved to the next line

    [[nodiscard]] Position Cursor() const;
    [[nodiscard]] bool IsFull() const;
};

void ShowGreeting(ChatWindow& window, std::string_view greeting);

void TypeChatChar(ChatWindow& window, char key);
void InsertChatTab(ChatWindow& window);
// Takes the next key, from either party, as the digit of a colour.
void SelectChatColor(ChatWindow& window);

void EraseChatChar(ChatWindow& window);
void EraseChatWord(ChatWindow& window);
void EraseChatLine(ChatWindow& window);
void ClearChatWindow(ChatWindow& window);
// Forgets the text and leaves the screens alone.
void ResetChatWindow(ChatWindow& window);

// Moves the last word of a full line into the carry, unless it fills half the line.
void WrapChatLine(ChatWindow& window);
// Moves the line into the history, scrolling when that is full, and gives it.
std::string CommitChatLine(ChatWindow& window, int scroll_lines);
void StartChatLine(ChatWindow& window);

void RedrawChatWindow(const ChatWindow& window);

}  // namespace kvo
