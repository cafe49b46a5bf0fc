// A door's switches: /P<bbspath>, /G<grpcfgnum> and /O<option>.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kvo {

struct CommandLineRules {
    size_t MinParams = 1;
    bool ShowG = false;
    bool ShowO = false;  // without it, /O is not taken either
};

// Stores the switches in the engine's state, or shows the usage text and halts.
void ParseCommandLine(std::string_view module_name, const CommandLineRules& rules,
                      std::span<const std::string> parameters);

}  // namespace kvo
