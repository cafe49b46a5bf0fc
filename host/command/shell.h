// The state of the interpreter, which its commands share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/program.h"

namespace kvo::command {

// A command cannot be carried out. The interpreter says why and goes on with the next line.
struct CommandError {
    std::string Text;
};

struct BatchFile {
    std::vector<std::string> Lines;
    size_t NextLine = 0;
    std::vector<std::string> Parameters;  // from %0 on
};

struct Shell {
    bool Echo = true;
    bool Exiting = false;
    std::optional<int> ErrorLevel;  // of the last program, once one has been run
    bool CommandFailed = false;     // one of the interpreter's own
    kvo::Streams Streams;           // as the line being run, and the batch files around it, redirect them
    BatchFile* Batch = nullptr;     // the innermost
    int BatchDepth = 0;

    [[nodiscard]] int ExitCode() const { return ErrorLevel.value_or(CommandFailed ? 1 : 0); }
};

// Never throws: what goes wrong is reported and shows in the exit code.
void RunLine(Shell& shell, std::string_view line);

// A batch file that starts another without CALL does not go on afterwards.
enum class Start { Call, Chain };
void RunCommand(Shell& shell, std::string_view line, Start start);

void Write(const Shell& shell, std::string_view text);
void WriteLine(const Shell& shell, std::string_view text);
std::string Prompt();

}  // namespace kvo::command
