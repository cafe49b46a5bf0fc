/*
 * Runs command lines, typed or from a batch file. RunLine catches the errors of RunCommand, which
 * tries prefix commands, then takes off redirections, then tries builtins and at last a program or
 * batch file. Batch lines come back through RunLine, so batch files nest by recursion. Shell
 * carries the streams, the innermost batch file and the error level between them; scoped values
 * put the first two back when a line or batch file ends.
 */
#include "command/shell.h"

#include "command/builtins.h"
#include "command/command_text.h"
#include "command/programs.h"
#include "platform/ascii.h"
#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/scoped_value.h"
#include "platform/signals.h"
#include "platform/teletype.h"
#include "platform/text_file.h"

namespace kvo::command {
namespace {

constexpr int kDeepestCall = 64;

// Opens what a line redirects, and has the shell use it for as long as that line runs.
class Redirected {
public:
    // Input first: when it is missing, the output file is left alone.
    Redirected(Shell& shell, const Redirections& to)
        : input_(Open(to.Input, OpenMode::Read)),
          output_(Open(to.Output, to.Append ? OpenMode::Append : OpenMode::Create)),
          streams_(shell.Streams, {.Input = input_ ? &*input_ : shell.Streams.Input,
                                   .Output = output_ ? &*output_ : shell.Streams.Output}) {}

private:
    static std::optional<File> Open(const std::optional<std::string>& path, OpenMode mode) {
        if (!path) return std::nullopt;
        try {
            return File(*path, mode);
        } catch (const DosError& error) {
            throw CommandError{std::string(error.what()) + " - " + *path};
        }
    }

    // The order matters: the stream pointers refer to these two files, and members are destroyed
    // in reverse, so the shell has its former streams back before the files close.
    std::optional<File> input_;
    std::optional<File> output_;
    ScopedValue<Streams> streams_;
};

// Reads the whole file before a line of it runs, which lets GOTO jump by index.
BatchFile LoadBatchFile(const std::string& host_path, std::vector<std::string> words) {
    BatchFile batch{.Parameters = std::move(words)};
    TextReader reader(File::OpenOnHost(host_path));
    while (auto line = reader.ReadLine()) batch.Lines.push_back(*std::move(line));
    return batch;
}

void RunBatchFile(Shell& shell, BatchFile batch) {
    if (shell.BatchDepth == kDeepestCall) {
        // Stops the outer batch files too; otherwise each would go on with its next line after the
        // error.
        shell.Exiting = true;
        throw CommandError{"Batch files nested too deeply"};
    }
    const ScopedValue innermost(shell.Batch, &batch);
    const ScopedValue depth(shell.BatchDepth, shell.BatchDepth + 1);
    // Both sides are read anew each time, because a command may move NextLine, clear the lines or
    // replace the whole batch file.
    while (batch.NextLine < batch.Lines.size() && !shell.Exiting) {
        if (StopSignalled()) {
            shell.ErrorLevel = kKilledBySignal;
            return;
        }
        // NextLine moves on before the line runs, so that GOTO has the last word. The line is a
        // copy, which stays valid if the batch file is replaced meanwhile.
        const std::string line = ExpandVariables(SkipBlanks(batch.Lines[batch.NextLine++]), batch.Parameters);
        if (line.empty() || line.starts_with(':')) continue;
        if (shell.Echo && !line.starts_with('@')) Succeeds([&] { WriteLine(shell, Prompt() + line); });
        RunLine(shell, line);
    }
}

void StartProgram(Shell& shell, std::vector<std::string> words, const Redirections& redirections,
                  Start start) {
    // Set in advance, so that a program that is not found or a file that does not open leaves this
    // level behind when it throws.
    const std::optional<int> error_level = std::exchange(shell.ErrorLevel, kNotStarted);
    const Program program = FindProgram(words.front());
    if (program.Kind != ProgramKind::Batch) {
        const auto arguments = ArgumentsFor(program, std::span(words).subspan(1));
        const Redirected redirected(shell, redirections);
        shell.ErrorLevel = RunProgram(program.HostPath, arguments, shell.Streams);
        if (shell.ErrorLevel == kNotStarted) throw CommandError{"Cannot execute " + words.front()};
        if (shell.ErrorLevel == kKilledBySignal) throw CommandError{words.front() + " was ended by a signal"};
        return;
    }

    BatchFile batch = LoadBatchFile(program.HostPath, std::move(words));
    const Redirected redirected(shell, redirections);
    // Loading a batch file is not a program's result, so its first IF ERRORLEVEL still sees the
    // level from before.
    shell.ErrorLevel = error_level;
    const bool chains = start == Start::Chain && shell.Batch != nullptr;
    if (chains && !redirections.Input && !redirections.Output) {
        *shell.Batch = std::move(batch);
        return;
    }
    // Redirected files must stay open while the new batch file runs, so it runs nested; with its
    // lines gone, the old one ends right after.
    if (chains) shell.Batch->Lines.clear();
    RunBatchFile(shell, std::move(batch));
}

}  // namespace

void RunLine(Shell& shell, std::string_view line) {
    const auto report = [&](const std::string& text) {
        shell.CommandFailed = true;
        WriteError(text + '\n');
    };
    try {
        line = SkipBlanks(line);
        RunCommand(shell, line.starts_with('@') ? line.substr(1) : line, Start::Chain);
    } catch (const CommandError& error) {
        report(error.Text);
    } catch (const DosError& error) {
        report(error.what());
    }
}

void RunCommand(Shell& shell, std::string_view line, Start start) {
    // In "IF EXIST A ECHO x > B", B is opened only if the condition holds, when If hands the rest
    // to RunLine.
    std::string_view rest = line;
    // These pass the rest of their line on whole, redirections included.
    if (const Builtin prefix = TakePrefixCommand(rest)) return prefix(shell, rest);

    std::string command(line);
    const Redirections redirections = TakeRedirections(command);
    rest = command;
    if (const Builtin builtin = TakeBuiltin(rest)) {
        const Redirected redirected(shell, redirections);
        builtin(shell, rest);
    } else if (auto words = SplitWords(command); !words.empty()) {
        // A line with nothing but redirections is no error and opens no file.
        StartProgram(shell, std::move(words), redirections, start);
    }
}

void Write(const Shell& shell, std::string_view text) {
    if (shell.Streams.Output != nullptr) {
        shell.Streams.Output->Write(text);
    } else {
        WriteOutput(text);
    }
}

void WriteLine(const Shell& shell, std::string_view text) {
    Write(shell, std::string(text).append(kLineEnd));
}

std::string Prompt() {
    std::string directory;
    // When the directory cannot be had, the prompt is just ">".
    Succeeds([&] { directory = CurrentDirectory(); });
    return directory + '>';
}

}  // namespace kvo::command
