#include "platform/teletype.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor.h"
#include "platform/keyboard.h"
#include "platform/signals.h"

namespace kvo {
namespace {

std::optional<char> ReadByte() {
    while (!StopSignalled()) {
        if (AwaitEvents(STDIN_FILENO, POLLIN, kLongestSleep) == 0) continue;
        char c = '\0';
        const ssize_t count = read(STDIN_FILENO, &c, 1);
        if (count == 1) return c;
        if (count == 0 || (errno != EINTR && errno != EAGAIN)) break;
    }
    return std::nullopt;
}

}  // namespace

void WriteOutput(std::string_view text) {
    WriteAll(STDOUT_FILENO, text);
}

void WriteError(std::string_view text) {
    WriteAll(STDERR_FILENO, text);
}

std::optional<char> ReadInputKey() {
    keyboard::Acquire();
    const auto key = ReadByte();
    keyboard::Release();
    return key;
}

std::optional<std::string> ReadInputLine() {
    std::string line;
    std::optional<char> c;
    while ((c = ReadByte()) && *c != '\n') line += *c;
    if (!c && (line.empty() || StopSignalled())) return std::nullopt;
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

bool OutputIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

bool InputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

}  // namespace kvo
