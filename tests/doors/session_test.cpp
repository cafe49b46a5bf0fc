/*
 * Tests what the doors have in common: the caller's line, the sysop's console with its status row,
 * hot keys, time limits, and the ways a door starts and ends. Most tests use the limiting date
 * door, whose single prompt keeps it waiting while the clock, the line or the keyboard is changed.
 * A test waits for that prompt before it interferes, so that the door has finished starting;
 * Finish() then gives the exit status.
 */
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view kDatePrompt = "(mm/dd/yy): ";

struct DoorSession : testing::Test, TestBoard {};

// termios has no comparison of its own, so the flags and control characters are printed to a
// string, which can be compared and is readable when a check fails.
std::string ModesOf(const Descriptor& terminal) {
    termios mode{};
    tcgetattr(terminal.Number(), &mode);
    return testing::PrintToString(
        std::tie(mode.c_iflag, mode.c_oflag, mode.c_cflag, mode.c_lflag, mode.c_cc));
}

TEST_F(DoorSession, ARemoteCallShowsOnBothScreensAndLeavesTheTerminalAsItWas) {
    const std::string usual_modes = ModesOf(PseudoTerminal().Far);
    Call call(*this, "KVONDD");
    // Both keyboards feed one field. After 26 the door adds a second slash, so the single DEL rubs
    // out that slash and the 6, leaving 12/2.
    call.Answer(kDatePrompt, "12")
        .Expect("12/")
        .SysopTypes("26\x7F")
        .Expect("\b \b\b \b")
        .SysopSees("12/2\n");
    EXPECT_THAT(call.Screen.Rows(1, 4),
                ElementsAre("Enter limiting date for new files.", "Date is currently set to 01/02/96", "",
                            "(mm/dd/yy): 12/2"));
    EXPECT_EQ(call.Console.Rows(1, 24), call.Screen.Rows(1, 24));
    EXPECT_EQ(call.Console.Row(25),
              " JANE CALLER                          │ NODE1   │ COM1  │ 9600   │ OFF │     60");
    EXPECT_EQ(call.Console.AttrAt({80, 25}), kWhiteOnBlue);
    EXPECT_NE(ModesOf(call.SysopTerminal()), usual_modes);

    EXPECT_EQ(call.Type("\r").Finish(), 0);
    EXPECT_EQ(call.Console.Text(), Repeat("\n", 25));
    EXPECT_EQ(ModesOf(call.SysopTerminal()), usual_modes);
    EXPECT_FALSE(call.WasSent("JANE"));
}

TEST_F(DoorSession, ALocalCallSendsNothing) {
    Drop.ComPort = 0;
    Call call(*this, "KVONDD");
    call.SysopSees("│ LOCAL │ LOCAL  │").SysopTypes("122626\r").SysopSees("Limiting date set at 12/26/26");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_EQ(call.Raw, "");
}

TEST_F(DoorSession, ALocalCallEndsWithItsPipedInput) {
    Drop.ComPort = 0;
    EXPECT_EQ(RunToEnd(*this, DoorLaunch(*this, "KVONDD").Arguments, "122626", "BBS/DOOR").ExitCode, 0);
    EXPECT_TRUE(Has("BBS/NEWDATE1.DAT"));
}

TEST_F(DoorSession, HotKeysMoveTheTimeCaptureAndEnd) {
    SetClock("2026-12-26 21:05:00");
    Call call(*this, "KVONDD");
    // From the caller these are no hot keys. Their escape sequences just lose what is not a digit,
    // so F5 leaves 15 and F8 leaves 19 in the date.
    call.Answer(kDatePrompt, std::string(kF5) + std::string(kF8)).Expect("15/19/");
    call.SysopTypes(kF7).SysopSees("│     55").SysopTypes(kF8).SysopTypes(kF8).SysopSees("│     65");
    // Home switches the capture on, off and on again, and each start writes a heading, hence the
    // two in CHAT.MSG.
    call.SysopTypes(kHome).SysopSees("│ ON  │").SysopTypes(kHome).SysopSees("│ OFF │").SysopTypes(kHome);
    // The lone Esc runs straight into the sequence of F5, which must still be recognised and end
    // the door.
    EXPECT_EQ(call.SysopTypes("\x1B").SysopTypes(kF5).Finish(), 0);
    EXPECT_FALSE(call.WasSent("Limiting date set"));
    EXPECT_EQ(Read("BBS/DATA/CHAT.MSG"),
              Repeat("\r\n\r\n9:05 pm  Sat Dec 26, 2026\r\n" + Repeat("=", 25) + "\r\n", 2));
}

TEST_F(DoorSession, TimeRunsOutAcrossMidnight) {
    Drop.TimeAllowed = 600;
    // Long inactivity limits keep that ending out of the way of the one being tested.
    Status.InactivityMinutes = Status.InactivityWarnMinutes = 60;
    SetClock("2026-12-26 23:58:00");
    Call call(*this, "KVONDD");
    call.Expect(kDatePrompt);
    SetClock("2026-12-27 00:03:00");
    call.SysopSees("│      5");
    // Nine and a half of the ten minutes are gone. With less than a whole minute left the door
    // already ends.
    SetClock("2026-12-27 00:07:30");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_THAT(call.Heard, EndsWith("\fTime expired, exiting to The Sample Board...\r\n\r\n"));
}

TEST_F(DoorSession, TheFarewellDoesNotPauseOnATinyScreen) {
    Drop.TimeAllowed = 60;
    Caller().ScreenLength = 2;
    AddMainSection();
    Enqueue(0, 0);
    Call call(*this, "KVOBRD");
    EXPECT_EQ(call.Expect("Quit): ").SysopTypes(kF7).Finish(), 0);
    EXPECT_THAT(call.Heard, EndsWith("Quit): \fTime expired, exiting to The Sample Board...\r\n\r\n"));
}

TEST_F(DoorSession, InactivityWarnsOnceAndEndsAcrossMidnight) {
    SetClock("2026-12-26 23:55:00");
    Call call(*this, "KVONDD");
    // The door must be asleep, with the start of the silence noted, before the clock jumps. The
    // warning comes after eight minutes and the end after ten, and the text checked below has room
    // for a single bell.
    call.Expect(kDatePrompt).AwaitSleep();
    SetClock("2026-12-27 00:03:01");
    call.Expect("\a");
    SetClock("2026-12-27 00:05:01");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_THAT(call.Heard, EndsWith(": \a\fNo activity, exiting to The Sample Board...\r\n\r\n"));
}

TEST_F(DoorSession, TheLineMayBeAPseudoTerminal) {
    Link line = PseudoTerminal();
    Variables["KVO_COM1"] = ttyname(line.Far.Number());
    Call call(DoorLaunch(*this, "KVONDD"), std::move(line), PseudoTerminal(20, 5));
    call.Answer(kDatePrompt,
                "\x03\x13\x04"
                "01")
        .Expect("01/");
    EXPECT_THAT(call.Heard, HasSubstr("new files.\r\nDate"));
    EXPECT_EQ(call.HangUp().Finish(), 0);
}

TEST_F(DoorSession, ALineOnTheStandardDescriptorsIsNotTheConsole) {
    Variables["KVO_COM1"] = "fd:0";
    Link line = PseudoTerminal();
    Launch launch = DoorLaunch(*this, "KVONDD");
    // Input, output and errors all lead to the caller, so neither the status row nor an error
    // message may be written there. The directory created next takes the name of the date file and
    // provokes such an error.
    launch.Descriptors = {{0, line.Far.Number()}, {1, line.Far.Number()}, {2, line.Far.Number()}};
    fs::create_directory(Path("BBS/NEWDATE1.DAT"));
    Call call(launch, std::move(line));
    call.Answer(kDatePrompt, "0101\x1B[15~\r").Expect("set at 01/01/15");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_FALSE(call.WasSent("JANE") || call.WasSent("Unable"));
}

TEST_F(DoorSession, ASignalEndsTheDoorEvenWhileTheCallerKeepsSending) {
    Call call(*this, "KVONDD");
    call.Expect(kDatePrompt).Type(std::string(100000, 'x') + "122626\r").Program().Signal(SIGTERM);
    EXPECT_EQ(call.Finish(), 0);
}

TEST_F(DoorSession, AStalledConsoleDoesNotHoldUpTheCaller) {
    Call call(*this, "KVONDD");
    call.Expect(kDatePrompt);
    // Output to the console stops as if the sysop had pressed Ctrl-S. The caller's echo has to go
    // on, and the console catches up after TCOON.
    tcflow(call.SysopTerminal().Number(), TCOOFF);
    call.Type("1").Expect("1").Type("2").Expect("2/");
    tcflow(call.SysopTerminal().Number(), TCOON);
    call.SysopSees("(mm/dd/yy): 12/");
}

// Each way of leaving, in the middle of a listing that nobody reads, must still save the queue.
struct Leaving : testing::TestWithParam<int>, TestBoard {};

TEST_P(Leaving, InABlockedWriteKeepsTheQueue) {
    AddMainSection().AddFile("LONG.TXT", "", Repeat("Line after line\r\n", 100000)).Rec.SizeBlocks = 1;
    Caller().Options.Set(UserOption::PagePause, false);
    Call call(*this, "KVOLTD");
    call.Answer("mask: ", "\r")
        .Answer(kPagePrompt, "A0\r")
        .Answer(kPagePrompt, "D3\r")
        .Answer("(?=list): ", "A");
    // From here on nothing reads the line. The text is 1.7 million bytes, more than the line can
    // buffer, so the door ends up asleep in a write, which is when it must notice the hang-up or
    // signal.
    call.Expect("Line after");
    while (!call.Program().IsAsleep()) std::this_thread::yield();
    if (GetParam() == 0) {
        call.HangUp();
    } else {
        call.Program().Signal(GetParam());
    }
    EXPECT_EQ(call.Program().Wait(), 0);
    EXPECT_THAT(QueuedNames(), ElementsAre("ALPHA.ZIP"));
}
// 0 is no signal and so can stand for the lost carrier.
INSTANTIATE_TEST_SUITE_P(ByCarrierOrSignal, Leaving, testing::Values(0, SIGHUP, SIGTERM));

// An absent Content and an empty one are different faults: the first removes the file and gives
// "Unable to access", the second leaves an empty file and gives "Unable to read". Name becomes
// part of the test's name, so it must be unique and free of spaces.
struct StartUpFault {
    std::string Name;
    std::string Door;
    std::string File;
    std::optional<std::string> Content;  // none removes the file
    std::string Message;
};

struct StartUp : testing::TestWithParam<StartUpFault>, TestBoard {};

TEST_P(StartUp, TellsOnlyTheSysopAndChangesNothing) {
    const StartUpFault& fault = GetParam();
    // DoorLaunch has the board written, so the fault is put in afterwards and the snapshot taken
    // last. The option is there for KVONTD, which would otherwise show its usage.
    const Launch launch = DoorLaunch(*this, fault.Door, {"/OA"});
    fs::remove(Path("BBS/" + fault.File));
    if (fault.Content) Write("BBS/" + fault.File, *fault.Content);
    const auto before = Snapshot();
    Call call(launch);
    EXPECT_EQ(call.SysopSees(fault.Message).Finish(), 0);
    EXPECT_EQ(call.Errors, fault.Message + '\n');
    EXPECT_EQ(call.Raw, "");
    EXPECT_TRUE(Snapshot() == before);
}
// Each fault is paired with a door that reads the file in question. In the overfull queue the
// bytes are all 0x1F, so its count is at least 31, one above the limit.
INSTANTIATE_TEST_SUITE_P(
    Faults, StartUp,
    testing::ValuesIn(std::vector<StartUpFault>{
        {"NoConfig", "KVONDD", "DOOR/KVONDD.CFG", {}, "Unable to access KVONDD.CFG!"},
        {"NoDropFile", "KVONDD", "DOOR.SYS", {}, "Unable to locate DOOR.SYS!"},
        {"NoDriver", "KVONDD", "DOOR.SYS", "COM2:", "Fossil Driver Not Detected!"},
        {"ShortStatus", "KVONDD", "STATUS.DAT", std::string(6252, '\0'), "Unable to read STATUS.DAT!"},
        {"NoUsers", "KVONDD", "DATA/USER.LST", {}, "Unable to access USER.LST!"},
        {"NoSuchUser", "KVONDD", "DATA/USER.LST", std::string(585, '\0'), "Unable to read USER.LST!"},
        {"EmptyModem", "KVONDD", "DATA/MODEM.DAT", "", "Unable to read MODEM.DAT!"},
        {"NoLastDates", "KVONDD", "LDATE1.DAT", {}, "Unable to access LDATE.DAT!"},
        {"EmptyNewDate", "KVONDD", "NEWDATE1.DAT", "", "Unable to read NEWDATE1.DAT!"},
        {"NoSections", "KVOSTD", "DATA/FBOARDS.DAT", {}, "Unable to access FBOARDS.DAT!"},
        {"NoProtocols", "KVOFDD", "DATA/SPROT.DAT", {}, "Unable to access SPROT.DAT!"},
        {"NoBatchProtocols", "KVOBDD", "DATA/BPROT.DAT", {}, "Unable to access BPROT.DAT!"},
        {"NoNewScan", "KVONTD", "DATA/FZSCAN.DAT", "", "Unable to read FZSCAN.DAT!"},
        {"OverfullQueue", "KVOBRD", "BATCH1.TMP", std::string(2079, '\x1F'), "Unable to read BATCH1.TMP!"},
    }),
    [](const auto& each) { return each.param.Name; });

TEST_F(DoorSession, AnUnusablePortIsNamed) {
    Variables["KVO_COM1"] = "/dev/null";
    Call call(*this, "KVONDD");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_THAT(call.Errors, HasSubstr("Fossil Driver Not Detected!\nKVO_COM1=/dev/null is no terminal"));
}

TEST_F(DoorSession, TooFewParametersShowTheUsage) {
    Call call(*this, "KVONTD");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_EQ(call.Errors,
              "Usage: KVONTD /P<bbspath>  /O<option>\n\n"
              "<bbspath>    =  Path to STATUS.DAT/DOOR.SYS\n"
              "<option>     =  A - Ask (Current Section or Global Search)\n"
              "                C - Current Section Search\n"
              "                G - Global Search\n\n"
              "Example:  KVONTD /PC:\\BBS  /OA\n");
}

TEST_F(DoorSession, DataFilesComeFromALongSecondDirectory) {
    const std::string second(47, 'D');
    Status.UseAltDataDir = Status.CaptureAtStart = true;
    Status.AltDataDir = "C:\\" + second + '\\';
    LayOut();
    fs::create_directory(Path(second));
    // Moved away from its usual place, the user file can be found just in the second directory,
    // and there under a name in small letters.
    fs::rename(Path(kUserFile), Path(second + "/user.lst"));
    Call(*this, "KVONDD").Expect(kDatePrompt).SysopSees("│ ON  │");
    EXPECT_TRUE(Has(second + "/CHAT.MSG"));
}

}  // namespace
}  // namespace kvo::test
