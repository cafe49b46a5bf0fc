/*
 * Sends text to the local screen and the caller together. Print expands information codes, turns
 * colour codes into colour changes and passes the other bytes to PrintChar, which also keeps
 * Session.LineCount. A full page leads from there to PauseForKey, which prints its prompt through
 * Print again. PutChar goes round all of this and writes a single byte as it is.
 */
#include "runtime/output.h"

#include "platform/fossil.h"
#include "platform/signals.h"
#include "runtime/info_codes.h"
#include "runtime/keys.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

void CountLine() {
    // With a ScreenLength of 24 the 23rd line feed ends the page, which leaves a row for the
    // prompt.
    if (++Session.LineCount < Session.User.ScreenLength - 1) return;
    // Reset before the pause, because the prompt itself goes through Print.
    Session.LineCount = 0;
    if (Session.PausePaging && HasOption(UserOption::PagePause)) PauseForKey();
}

void PrintChar(char c) {
    if (c == kHardLineEnd) return;
    // A colour set by a code ends with its line.
    if (c == '\n') SetColorCode(Colour::Normal);
    if (c != kFormFeed) WriteLocal(c);
    SendRemote({&c, 1});
    if (c == kFormFeed) {
        Session.LineCount = 0;
        ClearWindow();
    }
    // Printing only ever takes the column back to 0; DisplayLine does the counting up.
    if (c == '\r') Session.Column = 0;
    if (c == '\n') CountLine();
}

}  // namespace

void Print(std::string_view text) {
    CheckCarrier();
    if (Session.ExitRequested) return;
    const std::string expanded = ExpandInfoCodes(text);
    for (size_t i = 0; i < expanded.size(); ++i) {
        if (expanded[i] != kColorCode) {
            PrintChar(expanded[i]);
        } else if (++i < expanded.size()) {
            // An unknown colour byte is swallowed together with its code.
            if (const auto colour = ColourOf(expanded[i])) SetColorCode(*colour);
        }
    }
}

void PrintLn(std::string_view text) {
    Print(std::string(text) + "\r\n");
}

void NewLine() {
    PrintLn("");
}

void PrintNotice(std::string_view text) {
    NewLine();
    PrintLn(text);
}

void EraseChars(size_t count) {
    while (count-- > 0) Print(kRubOut);
}

void PutChar(char c) {
    if (c != '\0' && c != kFormFeed) WriteLocal(c);
    if (c != kHardLineEnd) SendRemote({&c, 1});
    if (c == kFormFeed) {
        ClearLocalRows();
        Session.LineCount = 0;
    }
}

void ClearScreen() {
    PutChar(kFormFeed);
}

void ClearLocalRows() {
    // Going upwards leaves the cursor at the top left, where the next text is to start.
    for (int row = kDoorWindow.Y2; row >= 1; --row) {
        MoveCursor({1, row});
        ClearToEndOfRow();
    }
}

void SendRemote(std::string_view text) {
    if (!Session.LocalMode) SendFossilText(text);
}

std::string CursorSequence(Position place) {
    // The row comes first in the sequence: {5, 10} becomes ESC[10;5H.
    return "\x1B[" + FormatLongInt(place.Y) + ';' + FormatLongInt(place.X) + 'H';
}

void GotoXY(Position place) {
    MoveCursor(place);
    SendRemote(CursorSequence(place));
}

void CheckCarrier() {
    // Carrier matters only with a caller on the line, but a stop signal ends a local call too.
    if (StopSignalled() || (!Session.LocalMode && !HasCarrier())) Session.ExitRequested = true;
}

void PauseForKey() {
    Print(Colour::Alert + Session.PausePromptText + Colour::Normal);
    GetKeyPastChat();
    // The colour codes around the prompt take no columns, so only its text is rubbed out.
    EraseChars(Session.PausePromptText.size());
}

void ShowInputField(int width) {
    if (!HasAnsi()) return;
    const int column = CursorPosition().X;
    Print(Colour::Field + std::string(std::min(width, kScreenColumns - 1), ' '));
    // The local cursor goes back to the column saved before painting, while the caller's is moved
    // left by the width: ESC[30D for a field of 30.
    MoveCursor({column, CursorPosition().Y});
    SendRemote("\x1B[" + FormatLongInt(width) + 'D');
}

}  // namespace kvo
