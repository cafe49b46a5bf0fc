/*
 * Carries out CD, COPY and DEL on the words that follow the name. COPY and DEL first turn a
 * pattern into a list of files and then handle these one at a time; the first failure throws a
 * CommandError, and the files already dealt with stay copied or deleted.
 */
#include "command/file_commands.h"

#include "command/command_text.h"
#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"

namespace kvo::command {
namespace {

std::vector<std::string> TakeParameters(std::string_view rest, size_t most) {
    std::vector<std::string> words = SplitWords(rest);
    if (words.empty()) throw CommandError{"Required parameter missing"};
    if (words.size() > most) throw CommandError{"Too many parameters - " + words[most]};
    return words;
}

// A directory stands for all of its files.
std::vector<std::string> FilesNamedBy(const std::string& pattern) {
    // The list is not empty on return, so callers need no check of their own. The message tells a
    // missing file from a missing directory.
    auto files = FindFiles(IsDirectory(pattern) ? pattern + "\\*.*" : pattern);
    if (!files.empty()) return files;
    throw CommandError{(IsDirectory(DirectoryPart(pattern)) ? "File not found - " : "Path not found - ") +
                       pattern};
}

void CopyOne(const std::string& from, const std::string& to) {
    // Has to come before the target is opened, since writing to it would overwrite what is still
    // to be read.
    if (IsSameFile(from, to)) throw CommandError{"File cannot be copied onto itself - " + from};
    try {
        File source(from, OpenMode::Read);
        if (DeviceName(from) || DeviceName(to)) {
            File(to, OpenMode::Create).CopyFrom(source);
        } else {
            // FindProgram passes over files that are not executable, so a copied program would not
            // start without these bits.
            CopyFile(source, to, ExecuteBits::Keep);
        }
    } catch (const DosError& error) {
        throw CommandError{std::string(error.what()) + " - " + from + " to " + to};
    }
}

}  // namespace

void ChangeDir(Shell& shell, std::string_view rest) {
    if (SkipBlanks(rest).empty()) return WriteLine(shell, CurrentDirectory());
    // The whole rest of the line, since a Linux directory may have blanks in its name.
    const std::string path(SkipBlanks(rest.substr(0, rest.find_last_not_of(" \t") + 1)));
    // The path has its outer blanks cut and its inner ones kept.
    if (!Succeeds([&] { ChangeDirectory(path); })) throw CommandError{"Invalid directory - " + path};
}

void Copy(Shell& shell, std::string_view rest) {
    const std::vector<std::string> words = TakeParameters(rest, 2);
    const std::string target = words.size() == 2 ? words[1] : ".";
    const std::vector<std::string> sources =
        DeviceName(words[0]) ? std::vector{words[0]} : FilesNamedBy(words[0]);
    const bool into_directory = IsDirectory(target);
    // A wildcard asks for a directory even when it matches one file, as does a target ending in a
    // backslash, which has no name part. A device is let through, since it can take several files
    // in turn.
    const bool needs_directory = HasWildcard(words[0]) || sources.size() > 1 || NamePart(target).empty();
    if (needs_directory && !into_directory && !DeviceName(target)) {
        throw CommandError{"Invalid directory - " + target};
    }

    for (const std::string& source : sources) {
        // In a directory each file keeps its name: A.TXT copied to C:\OUT becomes C:\OUT\A.TXT.
        CopyOne(source, into_directory ? target + '\\' + std::string(NamePart(source)) : target);
    }
    WriteLine(shell, "        " + std::to_string(sources.size()) + " file(s) copied");
}

void Delete(Shell& /*shell*/, std::string_view rest) {
    for (const std::string& path : FilesNamedBy(TakeParameters(rest, 1).front())) {
        if (!EraseFile(path)) throw CommandError{"Access denied - " + path};
    }
}

}  // namespace kvo::command
