// Tells a caller who has stopped reading from one who is only slow.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/descriptor.h"

namespace kvo {

// It reads and writes nothing, so it works as well while an outside program has the line.
class StallWatch {
public:
    StallWatch(int line, std::chrono::minutes patience) : line_(line), patience_(patience) {}

    // Looks at the line. True when no look has found it changed for the whole of the patience.
    bool StandsStill();

    // At the last look, bytes were waiting for the caller. A pseudo-terminal cannot tell.
    [[nodiscard]] bool HasBacklog() const { return seen_ && seen_->Queued + seen_->Unread > 0; }

private:
    using Clock = std::chrono::steady_clock;

    // A queue that is refilled as fast as it drains has the same length at every look, so each kind
    // of line adds a sign that does not repeat itself.
    struct Signs {
        int Queued;             // at our end
        int64_t Unread;         // at the far end of a socket, when that is on this machine
        uint64_t Acknowledged;  // TCP
        int64_t Wakings;        // a local socket
        int64_t LastWrite;      // a serial port

        bool operator==(const Signs&) const = default;
    };

    int64_t CountWakings();

    int line_;
    std::chrono::minutes patience_;
    std::optional<Signs> seen_;
    Clock::time_point changed_;
    Descriptor waker_;
    int64_t wakings_ = 0;
};

}  // namespace kvo
