/*
 * Reads, sets and lists the process's environment; reading and setting both treat an empty value
 * as no variable at all.
 */
#include "platform/environment.h"

#include <unistd.h>

#include <cstdlib>

namespace kvo {

std::optional<std::string> GetEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
}

void SetEnvironment(const std::string& name, const std::string& value) {
    if (value.empty()) {
        unsetenv(name.c_str());
    } else {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

std::vector<std::string> ListEnvironment() {
    std::vector<std::string> variables;
    // The array ends with a null pointer. Copies are returned, so later changes do not reach them.
    for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
    return variables;
}

}  // namespace kvo
