// Running protocols, extractors and POSTDL.BAT through the command interpreter.
#pragma once

#include <optional>
#include <string>

namespace kvo {

// Removes the first redirection with that sign from the command and gives the name after it.
std::optional<std::string> TakeRedirectTarget(std::string& command, char sign);

// Gives the program the terminal and the line, and returns its exit code. The local screen comes
// back afterwards; the caller's is not repainted.
int RunExternalCommand(const std::string& command);

// The same for a program that may change the caller's or the system's record.
int RunWithRecordsShared(const std::string& command);

// The host's own POSTDL.BAT, when it has one.
void RunPostDownload();

}  // namespace kvo
