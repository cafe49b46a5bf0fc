// COMMAND.COM: "/C line" runs one line and ends with its exit code; without it, it prompts until EXIT.
#include "command/command_text.h"
#include "command/shell.h"
#include "platform/ascii.h"
#include "platform/environment.h"
#include "platform/signals.h"
#include "platform/teletype.h"

namespace kvo::command {
namespace {

void PromptUntilExit(Shell& shell) {
    while (!shell.Exiting && !StopSignalled()) {
        WriteOutput('\n' + Prompt());
        const auto line = ReadInputLine();
        if (line) RunLine(shell, *line);
        if (!ForgiveInterrupt() && !line) break;
    }
}

int Run(std::string_view tail) {
    CatchSignals();
    // As under DOS, the programs we start learn from us where the interpreter is.
    if (!GetEnvironment("COMSPEC")) SetEnvironment("COMSPEC", OwnHostPath());
    Shell shell;
    if (tail.empty()) {
        PromptUntilExit(shell);
        return 0;
    }
    if (!StartsWithIgnoringCase(tail, "/C")) {
        WriteError("Usage: COMMAND.COM [/C command]\n");
        return 1;
    }
    RunLine(shell, tail.substr(2));
    return shell.ExitCode();
}

}  // namespace
}  // namespace kvo::command

int main(int argc, char** argv) {
    std::string tail;
    for (const char* word : std::span(argv, argc).subspan(1)) tail.append(" ").append(word);
    return kvo::command::Run(kvo::command::SkipBlanks(tail));
}
