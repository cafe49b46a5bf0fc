/*
 * Passes text straight to standard output and error, and reads standard input a byte at a time
 * with no buffer of its own, so what follows a key or line is left for the next reader.
 */
#include "platform/teletype.h"

#include <unistd.h>

#include "platform/descriptor.h"
#include "platform/keyboard.h"
#include "platform/signals.h"

namespace kvo {

void WriteOutput(std::string_view text) {
    WriteAll(STDOUT_FILENO, text);
}

void WriteError(std::string_view text) {
    WriteAll(STDERR_FILENO, text);
}

std::optional<char> ReadInputKey() {
    keyboard::Acquire();
    const auto key = AwaitByte(STDIN_FILENO);
    keyboard::Release();
    return key;
}

std::optional<std::string> ReadInputLine() {
    std::string line;
    std::optional<char> c;
    while ((c = AwaitByte(STDIN_FILENO)) && *c != '\n') line += *c;
    // A last line without a line feed still counts, but one broken off by a signal does not.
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
