// Running protocols, extractors and POSTDL.BAT through the command interpreter.
#pragma once

#include <optional>
#include <string>

namespace kvo {

// Removes the first redirection with that sign from the command and gives the name after it.
std::optional<std::string> TakeRedirectTarget(std::string& command, char sign);

// Each of these gives the program the terminal and the line. The local screen comes back afterwards;
// the caller's is not repainted.

// Returns the exit code. A protocol that outlives the carrier by ten seconds is stopped.
int RunProtocolCommand(const std::string& command);

// It works on what a caller has uploaded, so it can neither ask a question nor write a large file.
void RunExtractor(const std::string& command);

// The host's own POSTDL.BAT, when it has one.
void RunPostDownload();

}  // namespace kvo
