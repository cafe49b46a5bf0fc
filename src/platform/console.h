// The sysop's terminal and the line, held together for the life of a full-screen program.
#pragma once

#include <chrono>
#include <string_view>

namespace kvo {

// Takes the terminal over, and hands it and the line back as they were found.
class Console {
public:
    Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console();
};

// Gives the terminal to an outside program for as long as it runs.
class ConsoleLoan {
public:
    ConsoleLoan();
    ConsoleLoan(const ConsoleLoan&) = delete;
    ConsoleLoan& operator=(const ConsoleLoan&) = delete;
    ~ConsoleLoan();
};

// Writes on the local screen. The screen is cleared at the halt, so the text is then repeated on
// standard error.
void TellSysop(std::string_view text);
void TellSysopLine(std::string_view text = {});

// Both send what is buffered, then sleep until a key may be waiting, a quarter of a second at most.
void WaitForInput();
void WaitForKeyboard();

// Sends what is buffered, then sleeps.
void Delay(std::chrono::milliseconds time);

}  // namespace kvo
