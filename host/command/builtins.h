// The commands that the interpreter carries out itself.
#pragma once

#include <string_view>

#include "command/shell.h"

namespace kvo::command {

// Given what follows its name on the line.
using Builtin = void (*)(Shell& shell, std::string_view rest);

// Both take the command's name from the line, or give null and leave the line alone. The first is
// for REM, IF and CALL.
Builtin TakePrefixCommand(std::string_view& line);
Builtin TakeBuiltin(std::string_view& line);

}  // namespace kvo::command
