// Finding and running other programs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace kvo {

// The two exit codes that are not a program's own. COMMAND.COM passes them on.
constexpr int kKilledBySignal = 126;
constexpr int kNotStarted = 127;

constexpr bool RanToItsEnd(int exit_code) {
    return exit_code != kKilledBySignal && exit_code != kNotStarted;
}

constexpr std::string_view kInterpreterName = "COMMAND.COM";

// Where a stream is null, the program has ours.
struct Streams {
    File* Input = nullptr;
    File* Output = nullptr;
};

// They hold for the program and for all that it starts.
struct Limits {
    std::optional<uint64_t> LargestFile;  // a write beyond it fails
    bool MayOpenTerminal = true;          // as one does that asks for a password, whatever its input is
    // Asked four times a second. A program that is stopped counts as killed, however it ends.
    std::function<bool()> MustStop;
};

// Starts the program directly, with no shell between, and waits for its exit code.
int RunProgram(const std::string& host_path, std::vector<std::string> arguments, Streams streams = {},
               const Limits& limits = {});

// Has the interpreter that COMSPEC names carry out one line.
int RunCommandLine(std::string_view line, Streams streams = {}, const Limits& limits = {});

// The Linux directories in which a bare name is sought: the current one, then those of PATH.
std::vector<std::string> SearchDirectories();

// The Linux path of the file, in any case, in one of those directories. A directory of that name
// does not count.
std::optional<std::string> FindFileIn(const std::string& host_directory, std::string_view name);
std::optional<std::string> SearchPath(std::string_view name);

bool IsExecutable(const std::string& host_path);
std::string OwnHostPath();

}  // namespace kvo
