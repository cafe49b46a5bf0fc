// A Linux file descriptor, and the few things the rest of this folder does with any of them.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

namespace kvo {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { Close(); }

    // A second descriptor for the same file, which outside programs do not inherit.
    static Descriptor Duplicate(int number);

    explicit operator bool() const { return number_ >= 0; }
    [[nodiscard]] int Number() const { return number_; }
    bool Close();

private:
    int number_ = -1;
};

// No sleep lasts longer than this, so that the clock, a signal and DCD are all noticed in time.
constexpr std::chrono::milliseconds kLongestSleep{250};

// The poll events that came within `timeout`; none when a signal cut the wait short.
int AwaitEvents(int descriptor, int events, std::chrono::milliseconds timeout);

// Both wait for as long as it takes, and give up when the program is asked to end. There is no byte
// either at the end of input.
bool AwaitInput(int descriptor);
std::optional<char> AwaitByte(int descriptor);

bool WriteAll(int descriptor, std::string_view bytes);

// As much as there is room for now; nothing when the other end is gone. The descriptor is left in
// its own mode, because other programs share it.
std::optional<size_t> WriteWhatFits(int descriptor, std::string_view bytes);

void ReplaceWithNullDevice(int descriptor);

// Throws the DosError that stands for errno.
[[noreturn]] void ThrowLastError();

}  // namespace kvo
