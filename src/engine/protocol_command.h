// From a protocol's template to its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

// Single bytes in a template. A directory comes without its last backslash.
enum class MacroCode : char {
    Port = 1,
    Baud = 2,
    UploadDir = 3,
    Directory = 4,
    FileName = 5,
    CurrentDir = 6,
    MainDataDir = 7,
    RealBaud = 9,
    FirstName = 10,
    LastName = 11,
};

// What the macros stand for besides the values of the session. A batch has no directories.
struct MacroValues {
    std::string UploadDir;
    std::string Directory;
    std::vector<std::string> FileNames;
};

bool NamesFiles(std::string_view command);

// In one pass, so that no value is taken for a macro. The files go in place of the first FileName
// code, or at the end when there is none. Nothing when the line would be too long to run.
std::optional<std::string> ExpandProtocolCommand(std::string_view command, const MacroValues& values);

// For the name of a log or list file: only UploadDir, CurrentDir and MainDataDir.
std::string ExpandLogFileName(std::string_view name, const MacroValues& values);

}  // namespace kvo
