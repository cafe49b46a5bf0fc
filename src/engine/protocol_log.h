// The log that a protocol writes of its run, and the file in which the sysop collects those logs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/protocol_command.h"

namespace kvo {

struct ProtocolLog {
    std::string LogFile;
    std::string LogCopyFile;

    ProtocolLog(const auto& protocol, const MacroValues& values)
        : LogFile(ExpandLogFileName(protocol.LogFile.View(), values)),
          LogCopyFile(ExpandLogFileName(protocol.LogCopyFile.View(), values)) {}

    // A log is read only when there is a file to copy it to.
    [[nodiscard]] bool IsKept() const { return !LogFile.empty() && !LogCopyFile.empty(); }

    // Appends the log to its copy and gives its lines; nothing when none is kept or was written.
    [[nodiscard]] std::optional<std::vector<std::string>> Collect() const;
    void Erase() const;
};

}  // namespace kvo
