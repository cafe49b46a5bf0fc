// Drives the built doors as a caller would, and prints each figure beside a peer's from the same run.
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include "board/sample_files.h"
#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Trial = std::function<double()>;

// One hundred sections of 10,000 files put a million records in front of each full search.
// MeasureThePadding also takes the second figure as the length of its single list.
constexpr int kSections = 100;
constexpr int kFilesPerSection = 10000;
// No word that WriteLargeBoard draws from contains this text, and the words are parted by spaces,
// so nothing matches and neither the door nor grep can stop early.
constexpr const char* kAbsentText = "TELECOM";
// The literal is in two pieces because B and 0 are hexadecimal digits, which would otherwise be
// read as part of the \x18 escape. Together they are how a ZMODEM sender's opening header begins.
constexpr std::string_view kZmodemStart =
    "**\x18"
    "B00";

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The samples come by value, so sorting leaves the caller's vector alone. There must be at least
// one. Nine samples give the fifth smallest; an even number gives the upper of the two in the
// middle, so 2000 give the one at index 1000.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// In turn, so that whatever else the machine is doing falls on both alike.
void Compare(const char* work, const Trial& ours, const char* peer_name, const Trial& peer, int rounds) {
    std::vector<double> our_times;
    std::vector<double> peer_times;
    for (int round = 0; round < rounds; ++round) {
        our_times.push_back(ours());
        peer_times.push_back(peer());
    }
    const double our_time = Median(our_times);
    const double peer_time = Median(peer_times);
    // Our time is the numerator, so a ratio of 2.00 means that the door took twice as long as its
    // peer, and one below 1 that it was faster.
    std::printf("%-22s %9.3f ms   %-10s %9.3f ms   ratio %.2f\n", work, our_time, peer_name, peer_time,
                our_time / peer_time);
}

// A door with the bare ends of its line and console, since a terminal emulator would be timed too.
struct BareCall {
    // Both links must stay declared before Program. Members are initialised in the order of their
    // declaration, and Connected reads the far ends of these two while Program is being started.
    Link Line = SocketPair();
    Link Console = PseudoTerminal();
    Process Program;

    explicit BareCall(Launch launch) : Program(Connected(std::move(launch))) {}

    [[nodiscard]] Launch Connected(Launch launch) const {
        // The presence of KVO_COM1 tells a door from a peer. A door gets the console as its
        // standard input and output and finds the line at descriptor 3; a peer such as cat or sz
        // talks over the line through its standard descriptors.
        const bool is_door = launch.Variables.contains("KVO_COM1");
        const int standard = (is_door ? Console : Line).Far.Number();
        launch.Descriptors = {{0, standard}, {1, standard}, {3, Line.Far.Number()}};
        return launch;
    }

    // Sends the keys, then gathers output until the expected text is somewhere in it, so a text
    // split between two reads is still found. Whatever came behind it in the same read is dropped,
    // and the next call starts with nothing heard. With empty keys it merely waits.
    void Exchange(std::string_view keys, std::string_view expected) const {
        WriteAll(Line.Near.Number(), keys);
        std::array<char, 4096> bytes{};
        for (std::string heard; heard.find(expected) == std::string::npos;) {
            const bool has_come = AwaitEvents(Line.Near.Number(), POLLIN, kPatience) != 0;
            const ssize_t count = has_come ? read(Line.Near.Number(), bytes.data(), bytes.size()) : 0;
            // One test covers three endings: nothing came within kPatience, the other end was
            // closed, or the read failed. The exception ends the whole benchmark, since a time
            // without the expected answer would mean nothing.
            if (count <= 0) throw std::runtime_error("Waited in vain for " + std::string(expected));
            heard.append(bytes.data(), count);
        }
    }

    // The number after `label` in one of the files that Linux keeps about the program.
    [[nodiscard]] double Statistic(const std::string& file, std::string_view label = {}) const {
        std::ifstream text("/proc/" + FormatLongInt(Program.Id()) + '/' + file);
        // The loop skips words up to and including the label; without a label the first number in
        // the file is taken. When the label or the file is not there, the extraction fails and the
        // value stays 0.
        for (std::string word; !label.empty() && text >> word && word != label;) {
        }
        double value = 0;
        text >> value;
        return value;
    }
};

// Gives the grep that reads the same lists.
std::vector<std::string> WriteLargeBoard(TestBoard& board) {
    constexpr std::array kWords{"the",     "editor", "text", "terminal", "telephone", "compiler",
                                "game",    "for",    "with", "utility",  "modem",     "colour",
                                "version", "Fast",   "DOS",  "library",  "and",       "menu"};
    for (int number = 0; number < kSections; ++number) {
        board.AddSection("Section", "S" + FormatLongInt(number));
    }
    // The board is laid out while its sections are still empty. The long lists are written
    // straight to their files afterwards and replace the short ones.
    board.LayOut();

    // The fixed seed gives the same descriptions in each run, so figures from different runs
    // describe the same work.
    std::mt19937 random(1);
    std::vector<std::string> grep{"grep", "-aic", kAbsentText};
    // The section is a copy on purpose: the 10,000 files added to it are freed at the end of each
    // turn instead of piling up in the board. Just their record bytes go into the list.
    for (board::BoardSection section : board.Sections) {
        std::string list(BytesOf(FileRec{}));
        for (int number = 0; number < kFilesPerSection; ++number) {
            std::string description;
            // The remainder is 0 to 8, so a description is put together from 4 to 12 words.
            for (size_t words = 4 + random() % 9; words > 0; --words) {
                description.append(kWords[random() % kWords.size()]) += ' ';
            }
            list += BytesOf(section.AddFile("F" + FormatLongInt(number) + ".ZIP", description, "x").Rec);
        }
        const std::string name = section.Rec.DirName.Text();
        // The path is relative, such as FILES/S0/S0.DIR, and serves twice: as an argument for grep
        // and as the place where the board writes the list.
        grep.push_back((fs::path("FILES") / name / name).string() + ".DIR");
        board.Write(grep.back(), list);
    }
    return grep;
}

void MeasureSearches() {
    TestBoard board;
    const std::vector<std::string> grep = WriteLargeBoard(board);
    const Trial peer = [&] { return MillisecondsOf([&] { RunToEnd(board, grep); }); };
    double peak_kilobytes = 0;
    // Makes a trial that starts a fresh door each round and types up to its last question untimed.
    // The clock covers the final key until the count of finds appears, so the door's start is left
    // out, while the peer's time covers the whole run of grep.
    const auto search = [&](const char* door, const std::string& typed, const char* question,
                            const char* last_key) {
        return [=, &board, &peak_kilobytes] {
            const BareCall call(DoorLaunch(board, door, {"/OA"}));
            call.Exchange(typed, question);
            const double time = MillisecondsOf([&] { call.Exchange(last_key, "were found."); });
            // This has to be read while the call is still in scope, because Linux drops the
            // program's entry under /proc once it is gone. The largest value over all rounds of
            // the three searches is kept, in kilobytes.
            peak_kilobytes = std::max(peak_kilobytes, call.Statistic("status", "VmHWM:"));
            return time;
        };
    };
    constexpr int kRounds = 9;
    Compare("description search", search("KVOFTD", kAbsentText + std::string("\r"), "[N])? ", "Y"),
            "grep -aic", peer, kRounds);
    Compare("mask search", search("KVOSTD", "*.ARJ", "*.ARJ", "\r"), "grep -aic", peer, kRounds);
    Compare("new-files scan", search("KVONTD", "", "[N])? ", "Y"), "grep -aic", peer, kRounds);
    std::printf("%-22s %9.1f MB\n", "peak memory in these", peak_kilobytes / 1024);
}

// The list's own name is in lower case too, so only a search of the directory finds it.
void MeasureThePadding() {
    const auto pad_among = [](TestBoard& board, int neighbours) -> Trial {
        std::string list(BytesOf(FileRec{}));
        for (int number = 0; number < kFilesPerSection; ++number) {
            list += BytesOf(FileRec{.Name = "F" + FormatLongInt(number) + ".ZIP"});
        }
        board.AddSection("Main", "MAIN");
        board.LayOut();
        // With the upper-case list gone, the main.dir that each round writes is the one list left
        // in the directory.
        fs::remove(board.Path(TestBoard::kMainList));
        while (neighbours-- > 0) board.Write("FILES/MAIN/f" + FormatLongInt(neighbours) + ".zip", "");
        // The list is held by value but the board by reference, so both boards must outlive their
        // trials. Each round writes the list again before the clock starts, so that no round meets
        // what the one before it did to the file.
        return [&board, list] {
            board.Write("FILES/MAIN/main.dir", list);
            const BareCall call(DoorLaunch(board, "KVOLTD"));
            call.Exchange("*.ARJ", "*.ARJ");
            return MillisecondsOf([&] { call.Exchange("\r", "were found."); });
        };
    };
    TestBoard crowded;
    TestBoard empty;
    Compare("padding among 20,000", pad_among(crowded, 20000), "among none", pad_among(empty, 0), 9);
}

void MeasureThePrompt() {
    TestBoard board;
    const BareCall door(DoorLaunch(board, "KVOSTD"));
    const BareCall cat({.Arguments = {"cat"}});
    door.Exchange("", "File mask: ");
    // One door and one cat serve all the rounds, so what is timed is a key's way there and back
    // without any start-up. The backspace takes the X away again, which keeps the input line from
    // growing over 2000 rounds, and the console is drained so that its output cannot pile up.
    const auto echo = [](const BareCall& call) {
        return [&call] {
            // Even the fastest typist finds the program asleep.
            std::this_thread::sleep_for(200us);
            const double time = MillisecondsOf([&] { call.Exchange("X", "X"); });
            call.Exchange("\b", "\b");
            ReadAvailable(call.Console.Near);
            return time;
        };
    };
    Compare("echo of a key", echo(door), "cat", echo(cat), 2000);

    const double nanoseconds_before = door.Statistic("schedstat");
    const double waited = MillisecondsOf([] { std::this_thread::sleep_for(3s); });
    // The first number in schedstat is the processor time used so far, in nanoseconds. The
    // difference over the wait is turned into milliseconds to match: 3 ms busy in 3000 ms is
    // printed as 0.1 %.
    const double busy = (door.Statistic("schedstat") - nanoseconds_before) / 1e6;
    std::printf("%-22s %9.3f %% of a core\n", "waiting at a prompt", 100 * busy / waited);
}

// The receiver gets the near end of the sender's line as its own input and output, so the two
// programs talk directly and the benchmark does not relay any bytes. With -y it overwrites the
// copy that an earlier round left in the board's directory.
double Receive(const BareCall& sender, const TestBoard& board) {
    const int line = sender.Line.Near.Number();
    const Launch rz{.Arguments = {"rz", "-q", "-b", "-y"},
                    .Directory = board.Path(),
                    .Descriptors = {{0, line}, {1, line}}};
    return MillisecondsOf([&] {
        if (Process(rz).Wait() != 0) throw std::runtime_error("The transfer failed");
    });
}

void MeasureTheTransfer() {
    TestBoard board;
    board.Drop.Baud = 57600;
    board.AddSection("Main", "MAIN").AddFile("BIG.ZIP", "", board::Noise(8'000'000));
    // Both trials send the same file and wait for the same opening bytes before Receive starts its
    // clock. The door's prompts and the sender's start are therefore outside the figure.
    const Trial through_the_door = [&] {
        const BareCall call(DoorLaunch(board, "KVOFDD"));
        call.Exchange("BIG\r", "(?=list): ");
        call.Exchange("Z", kZmodemStart);
        return Receive(call, board);
    };
    const Trial alone = [&] {
        const BareCall call({.Arguments = {"sz", "-q", "-b", board.Path("FILES/MAIN/BIG.ZIP")}});
        call.Exchange("", kZmodemStart);
        return Receive(call, board);
    };
    Compare("ZMODEM, 8 MB", through_the_door, "sz alone", alone, 11);
}

}  // namespace
}  // namespace kvo::test

int main() {
    try {
        kvo::test::MeasureSearches();
        kvo::test::MeasureThePadding();
        kvo::test::MeasureThePrompt();
        kvo::test::MeasureTheTransfer();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
