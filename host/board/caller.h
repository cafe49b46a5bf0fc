// Whoever is using the menu: the person at this terminal, or a caller on a TCP connection.
#pragma once

#include <optional>
#include <string_view>

#include "platform/descriptor.h"

namespace kvo::board {

class Caller {
public:
    Caller() = default;
    // Waits on the loopback address and makes the connection COM1. Throws when it cannot listen.
    static std::optional<Caller> Answer(int tcp_port);

    [[nodiscard]] bool IsRemote() const { return static_cast<bool>(line_); }
    void Show(std::string_view text) const;
    // Nothing once the caller has gone.
    [[nodiscard]] std::optional<char> ReadKey() const;

private:
    Descriptor line_;
};

}  // namespace kvo::board
