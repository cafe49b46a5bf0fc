// Finding the program that a command names, and what it is given.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kvo::command {

enum class ProgramKind {
    Batch,
    Suite,  // one of ours, which takes DOS paths
    Linux,
};

struct Program {
    std::string HostPath;
    ProgramKind Kind;
};

// Both throw a CommandError.
Program FindProgram(const std::string& name);
std::vector<std::string> ArgumentsFor(const Program& program, std::span<const std::string> words);

}  // namespace kvo::command
