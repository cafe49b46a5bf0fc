// The variables this program was given and hands on to those it starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kvo {

std::optional<std::string> GetEnvironment(const std::string& name);

// An empty value removes the variable.
void SetEnvironment(const std::string& name, const std::string& value);

// Every variable as "NAME=value".
std::vector<std::string> ListEnvironment();

}  // namespace kvo
