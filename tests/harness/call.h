// One run of a built door, with a caller on a socket and the sysop at a pseudo-terminal.
#pragma once

#include <functional>

#include "harness/process.h"
#include "harness/terminal.h"
#include "harness/test_board.h"

namespace kvo::test {

constexpr std::string_view kF5 = "\x1B[15~";
constexpr std::string_view kF7 = "\x1B[18~";
constexpr std::string_view kF8 = "\x1B[19~";
constexpr std::string_view kHome = "\x1B[H";
constexpr std::string_view kCtrlF10 = "\x1B[21;5~";

constexpr std::string_view kPagePrompt = "(OtherKey)Continue] ";

// How the board starts a door; the descriptors are left open.
Launch DoorLaunch(TestBoard& board, const std::string& door, std::vector<std::string> switches = {});

// The same under strace, with one of its -e expressions. The trace goes to TRACE in the door's directory.
Launch Traced(Launch launch, const std::string& expression);

// Whatever waits throws when it runs out of patience, and shows both screens.
class Call {
public:
    Call(TestBoard& board, const std::string& door, std::vector<std::string> switches = {});
    // Any program. Descriptor 3 is its line, unless the test brings a line of its own.
    explicit Call(Launch launch, Link line = SocketPair(), Link console = PseudoTerminal());
    // For a line that is opened after the program has started.
    void Connect(Descriptor line) { line_ = std::move(line); }

    // Waits for the text, colours aside, to be sent after what was last expected.
    Call& Expect(std::string_view text);
    Call& Type(std::string_view keys);
    Call& Answer(std::string_view prompt, std::string_view keys) { return Expect(prompt).Type(keys); }
    Call& SysopSees(std::string_view text);
    Call& SysopTypes(std::string_view keys);
    Call& Until(const std::function<bool()>& condition, std::string_view what = "a condition");

    // Until nothing has come for a moment. For tests that have nothing in particular to expect.
    Call& AwaitLull();

    // Until the program has taken what the caller typed and is waiting again, so that its clock can be moved.
    Call& AwaitSleep();

    // Until the program has woken and gone back to sleep so many times, or has ended.
    Call& AwaitNaps(int count);

    // Runs rz at the caller's end until it is done, and gives its exit code.
    int Receive(const fs::path& directory);
    Call& CancelTransfer();
    Call& HangUp();
    // Waits for the program's end and gives its exit code.
    int Finish();

    [[nodiscard]] bool LineIsOpen() const { return static_cast<bool>(line_); }
    [[nodiscard]] bool WasSent(std::string_view text) const { return Heard.find(text) != std::string::npos; }
    [[nodiscard]] const Descriptor& SysopTerminal() const { return console_.Far; }
    Process& Program() { return *program_; }

    Terminal Screen{Terminal::Kind::Caller};
    Terminal Console{Terminal::Kind::Sysop};
    std::string Raw;    // every byte that the caller was sent
    std::string Heard;  // the same without ANSI sequences
    std::string Errors;

private:
    bool Pump();
    void Hear(std::string_view bytes);

    Descriptor line_;
    Link console_;
    Link errors_ = SocketPair();
    Descriptor receiver_;
    std::optional<Process> program_;
    size_t expected_up_to_ = 0;
    bool in_sequence_ = false;
};

}  // namespace kvo::test
