// Rations the system calls behind a question that is asked before every character of output.
#pragma once

#include <chrono>

namespace kvo {

class Glance {
public:
    // True when the last answer is too old to repeat.
    [[nodiscard]] bool IsDue() const { return Clock::now() - last_ >= kInterval; }
    void Taken() { last_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kInterval{10};

    Clock::time_point last_;
};

}  // namespace kvo
