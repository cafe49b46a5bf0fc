// Text for the local screen and the caller at once.
#pragma once

#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "platform/screen.h"
#include "runtime/colours.h"

namespace kvo {

// At the end of a display text, this ends the paragraph. It is never shown or sent.
constexpr char kHardLineEnd = Ctrl('A');

constexpr std::string_view kRubOut = "\b \b";

// With information codes, colour codes and page pauses. Silent once the door is ending.
void Print(std::string_view text);
void PrintLn(std::string_view text);
void NewLine();
// An empty line, then the text on a line of its own.
void PrintNotice(std::string_view text);
void EraseChars(size_t count);

// As it is, and even when the door is ending.
void PutChar(char c);
void ClearScreen();
void ClearLocalRows();

// To the caller alone; nothing happens in a local call.
void SendRemote(std::string_view text);
std::string CursorSequence(Position place);
// The cursor of both screens.
void GotoXY(Position place);

void CheckCarrier();
void PauseForKey();

// Paints an empty field for an ANSI caller and puts the cursor at its start.
void ShowInputField(int width);

}  // namespace kvo
