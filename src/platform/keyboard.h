// The sysop's keyboard: standard input, heard as the keyboard of a PC.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvo {

// An extended key arrives as this byte and then its scan code.
constexpr char kExtendedKey = '\0';

enum class ScanCode : char {
    Other = 0x03,
    F5 = 0x3F,
    F7 = 0x41,
    F8 = 0x42,
    Home = 0x47,
    CtrlF10 = 0x67,
};

// Cheap enough to ask before every character.
bool KeyPressed();

// The next byte; 0 when no key is waiting.
char ReadKey();

// The input is at its end and every key has been read.
bool KeyboardEnded();

// The bytes a PC gives for what a terminal sends for one key: none for a character that it lacks,
// and no answer while the sequence is unfinished.
std::optional<std::string> DecodeKey(std::string_view sent);

// For the rest of the platform.
namespace keyboard {

// Raw mode, and back to the mode that was found.
void Acquire();
void Release();
// What to poll, or -1 when nothing more can come; and what that poll found.
int Watched();
void NoteEvents(int events);

}  // namespace keyboard
}  // namespace kvo
