/*
 * Looks for a command's file directory by directory, and sorts what it finds into batch file,
 * suite program or Linux program. The kind decides what follows: StartProgram reads a batch file
 * itself and starts the other two, and ArgumentsFor rewrites full DOS paths for Linux programs
 * alone.
 */
#include "command/programs.h"

#include "command/shell.h"
#include "platform/ascii.h"
#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"

namespace kvo::command {
namespace {

ProgramKind KindOf(std::string_view name) {
    if (MatchesWildcard("*.BAT", name)) return ProgramKind::Batch;
    const bool is_ours = MatchesWildcard("KVO???.EXE", name) || EqualIgnoringCase(name, "INSTALL.EXE") ||
                         EqualIgnoringCase(name, kInterpreterName);
    return is_ours ? ProgramKind::Suite : ProgramKind::Linux;
}

std::vector<std::string> DirectoriesFor(std::string_view name) {
    const std::string_view directory = DirectoryPart(name);
    if (directory.empty()) return SearchDirectories();
    std::vector<std::string> directories;
    // A directory that cannot be converted is left out, so the search ends in "Bad command or file
    // name".
    Succeeds([&] { directories.push_back(ToHostPath(directory)); });
    // "/usr/bin/sz" is a DOS path too, but it is seldom meant as one.
    if (directory.starts_with('/')) directories.emplace_back(directory);
    return directories;
}

std::string ToLinuxArgument(const std::string& word) {
    // Relative names and options pass unchanged.
    if (!IsFullPath(word)) return word;
    try {
        const std::string path = ToHostPath(word);
        // Keeps the slash at the end, by which a program can tell that a directory was meant.
        return NamePart(word).empty() && !path.ends_with('/') ? path + '/' : path;
    } catch (const DosError& error) {
        throw CommandError{std::string(error.what()) + " - " + word};
    }
}

}  // namespace

Program FindProgram(const std::string& name) {
    for (const std::string& directory : DirectoriesFor(name)) {
        // All endings are tried in one directory before the next, so an earlier .BAT wins over a
        // later .COM. The empty ending finds names typed in full, such as RUN.BAT, and Linux
        // programs without one.
        for (const char* extension : {".COM", ".EXE", ".BAT", ""}) {
            const std::string file_name = std::string(NamePart(name)) + extension;
            const auto path = FindFileIn(directory, file_name);
            const ProgramKind kind = KindOf(file_name);
            // A batch file is read and not executed, so it needs no execute bit.
            if (path && (kind == ProgramKind::Batch || IsExecutable(*path))) return {*path, kind};
        }
    }
    // The interpreter can always start another of itself, on PATH or not.
    if (EqualIgnoringCase(name, kInterpreterName) || EqualIgnoringCase(name, "COMMAND")) {
        return {OwnHostPath(), ProgramKind::Suite};
    }
    throw CommandError{"Bad command or file name - " + name};
}

std::vector<std::string> ArgumentsFor(const Program& program, std::span<const std::string> words) {
    std::vector<std::string> arguments(words.begin(), words.end());
    if (program.Kind == ProgramKind::Linux) std::ranges::transform(words, arguments.begin(), ToLinuxArgument);
    return arguments;
}

}  // namespace kvo::command
