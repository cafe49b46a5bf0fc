// Programs under test, and the sockets and terminals that lead to them.
#pragma once

#include <chrono>
#include <optional>

#include "harness/scratch_drive.h"
#include "platform/descriptor.h"

namespace kvo::test {

// How long a test waits for what it expects. Only a failing test ever gets there.
constexpr std::chrono::seconds kPatience{60};

struct Link {
    Descriptor Near;  // the test's end
    Descriptor Far;   // the program's end
};
Link SocketPair();
Link TcpPair();
Link PseudoTerminal(int columns = 80, int rows = 25);

// What is there to read now; nothing once the other end has closed.
std::optional<std::string> ReadAvailable(const Descriptor& source);

struct Launch {
    std::vector<std::string> Arguments;
    fs::path Directory = "/";
    Environment Variables;
    // By their numbers in the program. A standard one that is left out is the null device.
    std::map<int, int> Descriptors;
};

// It is killed, with all that it started, when the test is done with it.
class Process {
public:
    explicit Process(const Launch& launch);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] int Id() const { return id_; }
    void Signal(int signal) const;
    [[nodiscard]] bool IsAsleep() const;
    // How often it has gone to sleep.
    [[nodiscard]] int Naps() const;
    // The exit code, or the negated signal; nothing while it runs.
    std::optional<int> Result();
    int Wait();

private:
    int id_ = 0;
    std::optional<int> result_;
};

struct Outcome {
    int ExitCode;
    std::string Output;
    std::string Errors;
};
// Runs a program from the root of the drive, or a directory below it, to its end.
Outcome RunToEnd(const ScratchDrive& drive, std::vector<std::string> arguments, std::string_view input = {},
                 const fs::path& directory = ".");

}  // namespace kvo::test
