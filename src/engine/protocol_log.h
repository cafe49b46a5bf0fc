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

    // Before a run. False, and the sysop is told, when an old log stays and would pass for the new one.
    [[nodiscard]] bool MakeWay() const;

    // Nothing when no log is kept or none was written.
    [[nodiscard]] std::optional<std::vector<std::string>> Read() const;
    void AppendToCopy(const std::vector<std::string>& lines) const;
    void Erase() const;
};

}  // namespace kvo
