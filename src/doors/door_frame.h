// What every door does before and after its own work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/command_line.h"

namespace kvo {

enum class QueueUse { None, Read, Rewrite };

struct Door {
    std::string_view ModuleName;
    CommandLineRules CommandLine;
    bool PausePaging = false;
    QueueUse Queue = QueueUse::Rewrite;
};

// `arguments` begin with the program's name. Gives the exit code.
int RunDoor(const Door& door, const std::vector<std::string>& arguments, void (*work)());

}  // namespace kvo
