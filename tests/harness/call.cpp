/*
 * Starts a program with its line, console and error output tied to this process, and plays caller
 * and sysop against it. Pump moves the bytes: the line feeds Screen, Raw and Heard, the console
 * feeds Console, and during a transfer rz sits between. Everything that waits goes through Until,
 * which pumps while it checks its condition, so output is collected only while a test waits.
 */
#include "harness/call.h"

#include <poll.h>

#include "platform/ascii.h"

namespace kvo::test {

// Puts the program and its /P switch before the test's own switches. KVO_COM1 names descriptor 3,
// where Call places the line; insert leaves a value that the test has already set in
// board.Variables.
Launch DoorLaunch(TestBoard& board, const std::string& door, std::vector<std::string> switches) {
    board.LayOut();
    switches.insert(switches.begin(),
                    {BuiltFile("bin/" + door + ".EXE"), std::string("/P") + board::kBbsPath});
    Launch launch{.Arguments = switches, .Directory = board.Path("BBS/DOOR"), .Variables = board.Variables};
    launch.Variables.insert({"KVO_COM1", "fd:3"});
    return launch;
}

Launch Traced(Launch launch, const std::string& expression) {
    // The process started is now strace, so the Id, Naps and signals of the Call's Program concern
    // strace and not the door.
    launch.Arguments.insert(launch.Arguments.begin(), {"strace", "-o", "TRACE", "-e", expression});
    // The leak check would trace the door too.
    launch.Variables["ASAN_OPTIONS"] += ":detect_leaks=0";
    return launch;
}

Call::Call(TestBoard& board, const std::string& door, std::vector<std::string> switches)
    : Call(DoorLaunch(board, door, std::move(switches))) {}

// Far ends that are missing are not handed on. The far ends of console_ and errors_ stay open here
// as members, so the program's end does not show as a close on those two.
Call::Call(Launch launch, Link line, Link console)
    : line_(std::move(line.Near)), console_(std::move(console)) {
    if (console_.Far) launch.Descriptors.insert({{0, console_.Far.Number()}, {1, console_.Far.Number()}});
    launch.Descriptors.insert({2, errors_.Far.Number()});
    if (line.Far) launch.Descriptors.insert({3, line.Far.Number()});
    program_.emplace(launch);
}

// Searches from the end of the last match, so a text has to be sent again to be found again: with
// "abab" heard, Expect("ab") moves to 2 and then to 4.
Call& Call::Expect(std::string_view text) {
    Until([&] { return Heard.find(text, expected_up_to_) != std::string::npos; }, text);
    expected_up_to_ = Heard.find(text, expected_up_to_) + text.size();
    return *this;
}

Call& Call::Type(std::string_view keys) {
    WriteAll(line_.Number(), keys);
    return *this;
}

// Looks at the screen as it stands, so text that was there before satisfies it at once.
Call& Call::SysopSees(std::string_view text) {
    return Until([&] { return Console.Shows(text); }, text);
}

Call& Call::SysopTypes(std::string_view keys) {
    WriteAll(console_.Near.Number(), keys);
    return *this;
}

Call& Call::Until(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        // Taken before Pump, so that bytes sent just before the exit are still fetched and checked
        // against the condition. While rz is running, the program's end alone is no reason to give
        // up.
        const bool had_ended = program_->Result() && !receiver_;
        if ((!Pump() && had_ended && !condition()) || std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Waited in vain for " + std::string(what) + "\n--- caller\n" +
                                     Screen.Text() + "--- sysop\n" + Console.Text() + "--- errors\n" +
                                     Errors);
        }
    }
    return *this;
}

Call& Call::AwaitLull() {
    // The condition itself pumps, so a lull means one poll of 10 ms in which nothing came.
    return Until([&] { return !Pump(); }, "a lull");
}

Call& Call::AwaitSleep() {
    return Until([&] { return program_->IsAsleep(); }, "the program to wait");
}

Call& Call::AwaitNaps(int count) {
    const int target = program_->Naps() + count;
    return Until([&] { return program_->Result() || program_->Naps() >= target; }, "the program to wake");
}

// The bytes pass through us, so that no prompt is lost to rz's last read.
int Call::Receive(const fs::path& directory) {
    // The start of the sender's first ZMODEM header. The literal is split because B00 would
    // otherwise be read as part of the hex escape.
    Expect(
        "**\x18"
        "B00");
    fs::create_directories(directory);
    Link link = SocketPair();
    Process rz({.Arguments = {"rz", "-b", "-y"},
                .Directory = directory,
                .Descriptors = {{0, link.Far.Number()}, {1, link.Far.Number()}}});
    // With our copy closed, the exit of rz shows as the end of the near side; Pump then closes
    // receiver_, which ends the wait below.
    link.Far.Close();
    receiver_ = std::move(link.Near);
    Until([&] { return !receiver_; }, "the end of the transfer");
    return rz.Wait();
}

Call& Call::CancelTransfer() {
    return Expect(
               "**\x18"
               "B00")
        .Type(std::string(10, Ctrl('X')));
}

Call& Call::HangUp() {
    line_.Close();
    return *this;
}

int Call::Finish() {
    // Waiting through Until keeps the line drained; a program blocked on a full line would not
    // end. The lull then collects what was still on its way.
    Until([&] { return program_->Result().has_value(); }, "the program's end");
    AwaitLull();
    return program_->Wait();
}

// False when nothing came.
bool Call::Pump() {
    std::vector<pollfd> watched;
    for (const Descriptor* source : {&line_, &console_.Near, &errors_.Near, &receiver_}) {
        watched.push_back({.fd = source->Number(), .events = POLLIN});
    }
    if (poll(watched.data(), watched.size(), 10) <= 0) return false;

    if (const auto bytes = ReadAvailable(line_)) {
        Hear(*bytes);
    } else {
        line_.Close();
    }
    if (const auto bytes = ReadAvailable(receiver_)) {
        // What rz answers goes to the program as if the caller had typed it.
        Type(*bytes);
    } else {
        receiver_.Close();
    }
    Console.Feed(ReadAvailable(console_.Near).value_or(""));
    Errors += ReadAvailable(errors_.Near).value_or("");
    return true;
}

void Call::Hear(std::string_view bytes) {
    if (receiver_) {
        WriteAll(receiver_.Number(), bytes);
    } else {
        Screen.Feed(bytes);
    }
    Raw += bytes;
    // The character that ends a sequence is dropped with it: "\x1B[1;31mHi" adds "Hi". The state
    // is a member because a sequence may be split between two reads.
    for (const char c : bytes) {
        const bool was_in_sequence = in_sequence_;
        in_sequence_ = c == kEscape || (in_sequence_ && (IsDigit(c) || IsOneOf(c, "[;")));
        if (!was_in_sequence && !in_sequence_) Heard += c;
    }
}

}  // namespace kvo::test
