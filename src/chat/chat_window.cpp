#include "chat/chat_window.h"

#include <utility>

#include "chat/chat_screen.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr int kFirstColumn = 2;
constexpr size_t kLineWidth = 78;
constexpr size_t kMostLineBytes = 159;
constexpr size_t kTabWidth = 5;

Position RowStart(const ChatWindow& window, size_t index) {
    return {kFirstColumn, window.BorderRow + 1 + static_cast<int>(index)};
}

Position LineStart(const ChatWindow& window) {
    return RowStart(window, window.Lines.size());
}

void ShowPendingChatText(const ChatWindow& window, std::string_view text) {
    SetChatColor(window.Color);
    GotoXY(LineStart(window));
    Print(text);
}

void RepaintRow(const ChatWindow& window, size_t index, std::string_view text) {
    ClearChatRow(RowStart(window, index));
    SetChatColor(window.BaseColor);
    Print(text);
}

void RepaintHistory(const ChatWindow& window, size_t rows) {
    for (size_t i = 0; i < rows; ++i) RepaintRow(window, i, i < window.Lines.size() ? window.Lines[i] : "");
}

}  // namespace

Position ChatWindow::Cursor() const {
    return {kFirstColumn + static_cast<int>(CountVisibleChars(Line)), LineStart(*this).Y};
}

bool ChatWindow::IsFull() const {
    return CountVisibleChars(Line) >= kLineWidth;
}

void ShowGreeting(ChatWindow& window, std::string_view greeting) {
    if (greeting.empty()) return;
    ShowPendingChatText(window, std::string(greeting) + "\r\n");
    window.Lines.emplace_back(greeting);
}

void TypeChatChar(ChatWindow& window, char key) {
    if (window.IsFull() || window.Line.size() >= kMostLineBytes) return;
    GotoXY(window.Cursor());
    SetChatColor(window.Color);
    PutChar(key);
    window.Line += key;
}

void InsertChatTab(ChatWindow& window) {
    const std::string blanks(kTabWidth - (window.Line.size() + 1) % kTabWidth, ' ');
    const std::string tabbed = window.Line + blanks;
    if (CountVisibleChars(tabbed) >= kLineWidth || tabbed.size() >= kMostLineBytes) return;
    for (const char blank : blanks) TypeChatChar(window, blank);
}

void SelectChatColor(ChatWindow& window) {
    if (!HasAnsiColour() || window.Line.size() + 2 > kMostLineBytes) return;
    const char digit = GetKey();
    if (!IsDigit(digit)) return;
    window.KeptColor = ColourOf(digit);
    window.Line += {kColorCode, digit};
    SetColorCode(*window.KeptColor);
    window.Color = Session.CurAttr;
}

void EraseChatChar(ChatWindow& window) {
    std::string& line = window.Line;
    if (line.size() >= 2 && line[line.size() - 2] == kColorCode) {
        line.resize(line.size() - 2);
        ForceTextAttr(window.BaseColor);
    } else if (!line.empty()) {
        GotoXY(window.Cursor());
        PrepareToErase();
        EraseChars(1);
        line.pop_back();
    }
}

void EraseChatWord(ChatWindow& window) {
    for (bool was_blank = false; !was_blank && !window.Line.empty();) {
        was_blank = window.Line.back() == ' ';
        EraseChatChar(window);
    }
}

void EraseChatLine(ChatWindow& window) {
    window.Line.clear();
    ClearChatRow(LineStart(window));
    GotoXY(LineStart(window));
    SetColorCode(Colour::Normal);
    window.Color = Session.CurAttr;
}

void ClearChatWindow(ChatWindow& window) {
    for (size_t row = window.Lines.size() + 1; row-- > 0;) ClearChatRow(RowStart(window, row));
    ResetChatWindow(window);
}

void ResetChatWindow(ChatWindow& window) {
    window.Lines.clear();
    window.Line.clear();
    window.Carry.clear();
}

void WrapChatLine(ChatWindow& window) {
    const size_t blank = window.Line.rfind(' ');
    if (blank == std::string::npos || window.Line.ends_with(' ')) return;
    if (CountVisibleChars(window.Line.substr(0, blank)) < kLineWidth / 2) return;
    window.Carry = window.Line.substr(blank + 1);
    window.Line.resize(blank);
    ClearChatRow(window.Cursor());
}

std::string CommitChatLine(ChatWindow& window, int scroll_lines) {
    std::string line = std::exchange(window.Line, {});
    window.Lines.push_back(line);
    if (window.Lines.size() == kChatTextRows) {
        window.Lines.erase(window.Lines.begin(), window.Lines.begin() + scroll_lines);
        RepaintHistory(window, kChatTextRows);
    } else {
        SetColorCode(Colour::Normal);
    }
    GotoXY(window.Cursor());
    return line;
}

void StartChatLine(ChatWindow& window) {
    if (!window.Carry.empty()) {
        ShowPendingChatText(window, window.Carry);
        window.Line = std::exchange(window.Carry, {});
    } else if (window.KeptColor) {
        window.Line = ColorCode(*window.KeptColor);
    }
}

void RedrawChatWindow(const ChatWindow& window) {
    RepaintHistory(window, window.Lines.size());
    RepaintRow(window, window.Lines.size(), window.Line);
}

}  // namespace kvo
