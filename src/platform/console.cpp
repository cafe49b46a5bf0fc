#include "platform/console.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>

#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/display.h"
#include "platform/fossil.h"
#include "platform/keyboard.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "platform/signals.h"

namespace kvo {
namespace {

std::string told_sysop;

// The caller comes first: the echo of a key should not wait for the sysop's terminal.
void FlushOutput() {
    line::Flush();
    display::Refresh();
}

pollfd Watch(int descriptor, int events) {
    return {.fd = descriptor, .events = static_cast<short>(events), .revents = 0};
}

}  // namespace

Console::Console() {
    CatchSignals();
    SeparateConsoleFromLines();
    keyboard::Acquire();
    display::Acquire();
}

Console::~Console() {
    line::Release();
    display::Release();
    keyboard::Release();
    WriteAll(STDERR_FILENO, std::exchange(told_sysop, {}));
}

ConsoleLoan::ConsoleLoan() {
    line::Flush();
    display::Lend();
    keyboard::Release();
}

ConsoleLoan::~ConsoleLoan() {
    keyboard::Acquire();
    display::Acquire();
}

void TellSysop(std::string_view text) {
    WriteLocal(text);
    for (const char c : text) {
        if (c != kBell) AppendGlyph(told_sysop, c);
    }
}

void TellSysopLine(std::string_view text) {
    TellSysop(text);
    WriteLocalLine();
    told_sysop += '\n';
}

void WaitForInput() {
    FlushOutput();
    if (KeyPressed()) return;
    std::array watched{Watch(keyboard::Watched(), POLLIN), Watch(line::Watched(), line::WatchedEvents())};
    poll(watched.data(), watched.size(), static_cast<int>(kLongestSleep.count()));
    keyboard::NoteEvents(watched[0].revents);
    line::NoteEvents(watched[1].revents);
}

void WaitForKeyboard() {
    FlushOutput();
    if (!KeyPressed()) keyboard::NoteEvents(AwaitEvents(keyboard::Watched(), POLLIN, kLongestSleep));
}

void Delay(std::chrono::milliseconds time) {
    FlushOutput();
    std::this_thread::sleep_for(time);
}

}  // namespace kvo
