// No caller holds a node, and no honest one is cut off.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// NameOf uses these values as array indexes, so its names must stay in the same order.
enum class Kind { Socket, Tcp, PseudoTerminal, SerialPort };

// The door's clocks move when the test says so, and the caller reads no more than the test does.
struct Line : testing::Test, TestBoard {
    Line() {
        AddMainSection();
        Status.InactivityMinutes = 1;
        Protocols[0].Command = BatchProtocols[0].Command = "proto \6\\Z.LOG \5 <COM1 >COM1";
        SkipTime(0s);
    }

    // Keeps a second descriptor for the caller's end in far_end, so the line stays open when the
    // call lets go of its own. It must be copied before link is moved away. Keys typed ahead are
    // written before the door starts.
    Call& Dial(const std::string& door, Kind kind = Kind::Socket, std::string_view typed_ahead = "") {
        Link link = kind == Kind::Socket ? SocketPair() : kind == Kind::Tcp ? TcpPair() : PseudoTerminal();
        if (kind == Kind::SerialPort)
            Variables["LD_PRELOAD"] += ':' + BuiltFile("tests/libmodem.so").string();
        far_end = Descriptor::Duplicate(link.Near.Number());
        WriteAll(far_end.Number(), typed_ahead);
        return call.emplace(DoorLaunch(*this, door), std::move(link));
    }

    // Waits for the file that the script touches first, so a test moves the clock only once the
    // protocol is running.
    void StartProtocol(const std::string& script, Kind kind = Kind::Socket) {
        AddProgram("proto", "touch $KVO_DRIVE_C/STARTED\n" + script);
        Dial("KVOFDD", kind).Answer("filename: ", "ALPHA\r").Answer("(?=list): ", "Z");
        StopReading().Until([&] { return Has("STARTED"); });
    }

    // Queues ALPHA.ZIP, and asks for more text than any line holds.
    void StartLongText(Kind kind) {
        // This is 800,000 bytes, but the record claims one block, so the time estimate stays tiny.
        // PagePause goes off so that no prompt stops the text before the line is full.
        const std::string text = Repeat(std::string(78, 'x') + "\r\n", 10000);
        Sections[0].AddFile("LONG.TXT", "", text).Rec.SizeBlocks = 1;
        Caller().Options.Set(UserOption::PagePause, false);
        Dial("KVOLTD", kind).Answer("mask: ", "\r").Answer(kPagePrompt, "A0\r").Answer(kPagePrompt, "D3\r");
        call->Answer("(?=list): ", "A").Expect("xxx");
        StopReading();
    }

    // Drops the call's own connection while far_end holds the line open. To the door this is a
    // caller who has stopped reading, not one who has hung up.
    Call& StopReading() {
        call->Connect({});
        return *call;
    }
    void HangUp() {
        far_end.Close();
        call->HangUp();
    }
    void ReadOneByte() const { EXPECT_TRUE(AwaitByte(far_end.Number())); }

    // The door gets a look at the line before and after.
    void Pass(std::chrono::seconds time) {
        call->AwaitNaps(2);
        SkipTime(time);
        call->AwaitNaps(2);
    }
    void PassUntilTheEnd() {
        // Allows up to 400 seconds of the door's time, in steps well below the one-minute limit.
        for (int step = 0; step < 20 && !call->Program().Result(); ++step) Pass(20s);
        EXPECT_EQ(call->Finish(), 0);
    }

    Descriptor far_end;
    std::optional<Call> call;
};

struct EachLine : Line, testing::WithParamInterface<Kind> {};
struct EachSocket : EachLine {};
struct EachLineThatCanTell : EachLine {};

std::string NameOf(const testing::TestParamInfo<Kind>& kind) {
    return std::array{"Socket", "Tcp", "PseudoTerminal", "SerialPort"}.at(static_cast<size_t>(kind.param));
}
INSTANTIATE_TEST_SUITE_P(Line, EachLine,
                         testing::Values(Kind::Socket, Kind::Tcp, Kind::PseudoTerminal, Kind::SerialPort),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Line, EachSocket, testing::Values(Kind::Socket, Kind::Tcp), NameOf);
INSTANTIATE_TEST_SUITE_P(Line, EachLineThatCanTell,
                         testing::Values(Kind::Socket, Kind::Tcp, Kind::SerialPort), NameOf);

TEST_P(EachLine, ACallerWhoStopsReadingHasLostTheCarrier) {
    StartLongText(GetParam());
    PassUntilTheEnd();
    EXPECT_THAT(QueuedNames(), ElementsAre("ALPHA.ZIP"));
}

TEST_P(EachSocket, AByteNowAndThenKeepsTheCall) {
    // The four passes make 160 seconds, far over the one-minute limit, but no more than 40 go by
    // without a byte being read.
    StartLongText(GetParam());
    for (int step = 0; step < 4; ++step) {
        ReadOneByte();
        Pass(40s);
    }
    EXPECT_EQ(StoredCaller().Downloads, 0);
}

TEST_F(Line, ThreeHundredBaudKeepTheCallOnAPseudoTerminal) {
    StartLongText(Kind::PseudoTerminal);
    for (int step = 0; step < 12; ++step) {
        // 300 baud carries about 30 characters a second, so this reads 750 for each 25 seconds
        // that pass.
        for (int byte = 0; byte < 30 * 25; ++byte) ReadOneByte();
        Pass(25s);
    }
    EXPECT_EQ(StoredCaller().Downloads, 0);
}

TEST_P(EachLineThatCanTell, AProtocolThatNobodyReadsIsStoppedAndNotCharged) {
    // The script answers TERM with exit code 0, so the code alone would look like a success.
    StartProtocol("trap 'exit 0' TERM; cat /dev/zero & wait", GetParam());
    PassUntilTheEnd();
    EXPECT_EQ(StoredCaller().Downloads, 0);
}

TEST_P(EachSocket, AByteNowAndThenKeepsTheTransfer) {
    // The flood lasts until the caller sends a byte. The script then stops it and ends normally,
    // which is why this transfer is counted.
    StartProtocol("cat /dev/zero & head -c 1 >/dev/null; kill $!", GetParam());
    for (int step = 0; step < 4; ++step) {
        ReadOneByte();
        Pass(40s);
    }
    WriteAll(far_end.Number(), "x");
    call->Connect(std::move(far_end));
    call->Finish();
    EXPECT_EQ(StoredCaller().Downloads, 1);
}

// Whenever the door looks, one block is waiting.
TEST_P(EachSocket, AProtocolThatWaitsForEachAnswerIsMoving) {
    StartProtocol("for block in 1 2 3 4 5; do printf '#'; read answer; done", GetParam());
    for (int block = 1; block <= 5; ++block) {
        Pass(40s);
        // Skips other output up to the next block mark. If no byte comes, value_or supplies the
        // mark, so the loop ends instead of waiting again.
        while (AwaitByte(far_end.Number()).value_or('#') != '#') {
        }
        WriteAll(far_end.Number(), "\n");
    }
    call->Finish();
    EXPECT_EQ(StoredCaller().Downloads, 1);
}

TEST_F(Line, ThePatienceIsTheBoardsOwnAndAMinuteAtLeast) {
    Enqueue(0, 0);
    AddProgram("proto", "echo unread; touch $KVO_DRIVE_C/STARTED; read answer");
    // A setting of 0 has to count as one minute, so the door must outlast 30 + 10 seconds. At 3
    // minutes it must outlast 150 + 10, still short of 180.
    for (const auto& [minutes, endured] : {std::pair(0, 30s), std::pair(3, 150s)}) {
        LayOut();
        Status.InactivityMinutes = minutes;
        Write(kStatusFile, BytesOf(Status));
        Dial("KVOBDD", Kind::Socket, "ZN");
        StopReading().Until([&] { return Has("STARTED"); });
        fs::remove(Path("STARTED"));
        Pass(endured);
        Pass(10s);
        EXPECT_FALSE(call->AwaitNaps(8).Program().Result()) << minutes;
        PassUntilTheEnd();
    }
}

TEST_F(Line, AProtocolThatOutlivesTheCarrierGoesWithAllItStartedAndItsLogCounts) {
    for (const int index : {0, 1}) Enqueue(0, index);
    // The script ignores TERM and starts a sleeper in a session of its own, so neither a polite
    // signal nor one to the process group is enough. Its log reports the first file as sent, so
    // that one counts and leaves the queue.
    AddProgram("proto",
               "trap '' TERM; echo OK $2 >$1; (setsid sleep 100 & echo $! >$KVO_DRIVE_C/ORPHAN)\n"
               "echo sending; sleep 100");
    Dial("KVOBDD", Kind::SerialPort).Answer("(?=List): ", "ZN").Expect("sending");
    Write("NO-DCD", "");
    Pass(0s);
    // The modem has answered the next call.
    fs::remove(Path("NO-DCD"));
    Pass(10s);
    EXPECT_EQ(call->Finish(), 0);
    EXPECT_NE(kill(std::stoi(Read("ORPHAN")), 0), 0);
    EXPECT_EQ(StoredCaller().Downloads, 1);
    EXPECT_THAT(QueuedNames(), ElementsAre("BETA.TXT"));
}

TEST_F(Line, WhatACallerLeftUnreadDoesNotKeepTheCarrierUp) {
    StartProtocol("sleep 100", Kind::Tcp);
    call->Connect(std::move(far_end));
    // The sleeping protocol does not read these bytes, so the door has to notice the hang-up
    // behind them.
    call->AwaitLull().Type("unread").HangUp();
    Pass(10s);
    call->Finish();
    EXPECT_EQ(StoredCaller().Downloads, 0);
}

TEST_F(Line, HangingUpAtTheLastByteIsNotFreeAndPostDownloadIsNeverStopped) {
    AddProgram("awaits", "touch $KVO_DRIVE_C/IN-$1; until [ -e $KVO_DRIVE_C/END-$1 ]; do sleep 0.05; done");
    Write("BBS/POSTDL.BAT", "awaits POST\r\nECHO x>C:\\POSTED");
    StartProtocol("awaits PROTO");
    HangUp();
    // The protocol ends by itself shortly after the hang-up, and so the file is charged. The 300
    // seconds later on run while the batch file is at work, and it must still get to write POSTED.
    SkipTime(5s);
    Write("END-PROTO", "");
    call->Until([&] { return Has("IN-POST"); });
    SkipTime(300s);
    call->AwaitLull();
    Write("END-POST", "");
    call->Finish();
    EXPECT_EQ(StoredCaller().Downloads, 1);
    EXPECT_TRUE(Has("POSTED"));
}

TEST_F(Line, TheTimeLimitEndsAFloodOfKeysButNotAnAnswerTypedAhead) {
    // With no time left, an answer already on the line is still taken. After 50,000 stray keys the
    // door must give up before it gets to the date.
    Drop.TimeAllowed = 0;
    Dial("KVONDD", Kind::Socket, "122626\r").Expect("Limiting date set at 12/26/26").Finish();
    Dial("KVONDD", Kind::Socket, std::string(50000, 'x') + "010197\r").Finish();
    EXPECT_THAT(call->Heard, HasSubstr("Time expired"));
}

}  // namespace
}  // namespace kvo::test
