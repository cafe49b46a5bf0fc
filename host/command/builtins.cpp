/*
 * Matches the first word of a command line against two tables and hands back the function that
 * carries it out, with the name cut off the line. RunCommand asks for a prefix command while
 * redirections are still on the line, and for the others once they are gone. The functions work on
 * the shared Shell: GOTO and SHIFT change the running batch file, EXIT sets a flag that the line
 * loops test. Failures leave as a CommandError, which RunLine reports.
 */
#include "command/builtins.h"

#include <charconv>

#include "command/command_text.h"
#include "command/file_commands.h"
#include "platform/ascii.h"
#include "platform/directory.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/teletype.h"

namespace kvo::command {
namespace {

constexpr const char* kSyntaxError = "Syntax error";

// Compares a whole word, so "NOTE" is not NOT, and moves the text on only after a match, which
// lets callers try one keyword after another.
bool TakeKeyword(std::string_view& text, std::string_view keyword) {
    std::string_view rest = text;
    if (!EqualIgnoringCase(TakeWord(rest), keyword)) return false;
    text = rest;
    return true;
}

std::optional<int> ToNumber(std::string_view word) {
    int number = 0;
    const auto parsed = std::from_chars(word.begin(), word.end(), number);
    if (parsed.ec != std::errc{} || parsed.ptr != word.end()) return std::nullopt;
    return number;
}

// A device exists in every directory, which is how a batch file asks for a directory.
bool Exists(std::string_view path) {
    if (DeviceName(path)) return IsDirectory(DirectoryPart(path));
    return !FindFiles(path).empty();
}

bool TakeCondition(const Shell& shell, std::string_view& rest) {
    if (TakeKeyword(rest, "NOT")) return !TakeCondition(shell, rest);
    if (TakeKeyword(rest, "EXIST")) return Exists(TakeWord(rest));
    if (constexpr std::string_view kErrorLevel = "ERRORLEVEL";
        StartsWithIgnoringCase(SkipBlanks(rest), kErrorLevel)) {
        // "ERRORLEVEL==1" is an old way to write "ERRORLEVEL 1".
        rest = SkipBlanks(rest).substr(kErrorLevel.size());
        // With nothing after the keyword the search gives npos; the minimum keeps the cut within
        // the text, and the empty word then fails as a number.
        rest.remove_prefix(std::min(rest.find_first_not_of(" ="), rest.size()));
        const auto level = ToNumber(TakeWord(rest));
        if (!level) throw CommandError{kSyntaxError};
        // Holds from the given level up: after a program that ended with 2, "ERRORLEVEL 1" is true
        // and "ERRORLEVEL 3" is false.
        return shell.ErrorLevel.value_or(0) >= *level;
    }
    const size_t equals = rest.find("==");
    if (equals == std::string_view::npos) throw CommandError{kSyntaxError};
    const std::vector<std::string> left = SplitWords(rest.substr(0, equals));
    rest.remove_prefix(equals + 2);
    const std::string_view right = TakeWord(rest);
    // Case counts here. A left side that is empty or has several words makes the test false, not
    // an error.
    return left.size() == 1 && left.front() == right;
}

void If(Shell& shell, std::string_view rest) {
    const bool holds = TakeCondition(shell, rest);
    if (SkipBlanks(rest).empty()) throw CommandError{kSyntaxError};
    if (holds) RunLine(shell, rest);
}

void Call(Shell& shell, std::string_view rest) {
    RunCommand(shell, rest, Start::Call);
}

// Does nothing, yet has to be a prefix command: as an ordinary one, "REM a > b" would have its
// redirection opened first.
void Rem(Shell& /*shell*/, std::string_view /*rest*/) {}

void Goto(Shell& shell, std::string_view rest) {
    if (shell.Batch == nullptr) throw CommandError{"GOTO works only in a batch file"};
    std::string_view label = TakeWord(rest);
    if (label.starts_with(':')) label.remove_prefix(1);
    const auto& lines = shell.Batch->Lines;
    // The search starts at the top, so a jump may go backwards, and the first of two equal labels
    // wins.
    const auto found = std::ranges::find_if(lines, [&](std::string_view line) {
        line = SkipBlanks(line);
        if (!line.starts_with(':')) return false;
        line.remove_prefix(1);
        return TakeKeyword(line, label);
    });
    // Points at the label itself, which RunBatchFile skips. Without a match it points past the
    // last line, which ends that loop.
    shell.Batch->NextLine = found - lines.begin();
    if (found != lines.end()) return;
    // The batch file ends here, and must not pass for a success.
    if (shell.ErrorLevel == 0) shell.ErrorLevel.reset();
    throw CommandError{"Label not found - " + std::string(label)};
}

// %0 moves along too: with RUN, A and B, %0 becomes A and %1 becomes B.
void Shift(Shell& shell, std::string_view /*rest*/) {
    if (shell.Batch == nullptr || shell.Batch->Parameters.empty()) return;
    shell.Batch->Parameters.erase(shell.Batch->Parameters.begin());
}

void Exit(Shell& shell, std::string_view /*rest*/) {
    shell.Exiting = true;
}

void Echo(Shell& shell, std::string_view rest) {
    const std::vector<std::string> words = SplitWords(UpperCase(rest));
    if (words.empty()) {
        WriteLine(shell, shell.Echo ? "ECHO is on" : "ECHO is off");
    } else if (words.size() == 1 && (words[0] == "ON" || words[0] == "OFF")) {
        shell.Echo = words[0] == "ON";
    } else {
        // Drops one character, the blank or dot that ended the name, so further blanks are kept
        // and "ECHO." writes an empty line.
        WriteLine(shell, rest.substr(1));
    }
}

void Cls(Shell& shell, std::string_view /*rest*/) {
    if (shell.Streams.Output != nullptr || OutputIsTerminal()) Write(shell, "\x1B[H\x1B[2J");
}

void Set(Shell& shell, std::string_view rest) {
    rest = SkipBlanks(rest);
    const size_t equals = rest.find('=');
    if (rest.empty()) {
        for (const std::string& variable : ListEnvironment()) WriteLine(shell, variable);
    } else if (equals == 0 || equals == std::string_view::npos) {
        throw CommandError{kSyntaxError};
    } else {
        // The first equals sign splits, so the value may hold more of them; blanks before it stay
        // in the name.
        SetEnvironment(UpperCase(rest.substr(0, equals)), std::string(rest.substr(equals + 1)));
    }
}

struct NamedBuiltin {
    std::string_view Name;
    Builtin Run;
    std::string_view MayTouch;  // what may follow the name with no blank between: "CD..", "ECHO."
};

constexpr std::array<NamedBuiltin, 3> kPrefixCommands{{{"REM", Rem}, {"IF", If}, {"CALL", Call}}};

constexpr std::array<NamedBuiltin, 9> kBuiltins{{
    {"CD", ChangeDir, ".\\"},
    {"CLS", Cls},
    {"COPY", Copy},
    {"DEL", Delete},
    {"ECHO", Echo, "."},
    {"EXIT", Exit},
    {"GOTO", Goto},
    {"SET", Set},
    {"SHIFT", Shift},
}};

Builtin Take(std::string_view& line, std::span<const NamedBuiltin> table) {
    std::string_view rest = line;
    const std::string_view word = TakeWord(rest);
    for (const auto& [name, run, may_touch] : table) {
        if (!StartsWithIgnoringCase(word, name)) continue;
        // "CD.." matches, since CD allows a dot there, and leaves ".."; "CDX" does not, and goes
        // on to be looked up as a program.
        if (word.size() > name.size() && !IsOneOf(word[name.size()], may_touch)) continue;
        line = SkipBlanks(line).substr(name.size());
        return run;
    }
    return nullptr;
}

}  // namespace

Builtin TakePrefixCommand(std::string_view& line) {
    return Take(line, kPrefixCommands);
}

Builtin TakeBuiltin(std::string_view& line) {
    const std::vector<std::string> words = SplitWords(line);
    // A lone "D:" goes to ChangeDir uncut, so the drive itself arrives as the path.
    const bool is_drive = words.size() == 1 && words[0].size() == 2 && HasDrive(words[0]);
    return is_drive ? ChangeDir : Take(line, kBuiltins);
}

}  // namespace kvo::command
