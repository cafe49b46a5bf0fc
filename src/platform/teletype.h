// Standard input and output as plain lines, for the programs that do not take over the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvo {

void WriteOutput(std::string_view text);
void WriteError(std::string_view text);

// One key, without echo or Enter. Both give nothing at the end of input, and neither reads a byte
// more than it needs.
std::optional<char> ReadInputKey();
std::optional<std::string> ReadInputLine();

bool InputIsTerminal();
bool OutputIsTerminal();

}  // namespace kvo
