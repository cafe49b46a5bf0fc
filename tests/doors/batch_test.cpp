/*
 * Runs the batch download door on a board with three queued files and checks what it leaves in the
 * queue, the caller's record, the totals and the logs. Start() launches the door, picks protocol Z
 * and answers the question about hanging up, so changes to the board, the queue or Protocol() come
 * before it. Some tests receive the files over ZMODEM; others put a small shell script in the
 * protocol's place, and its log or its exit code decides which files count as sent.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct Batch : testing::Test, TestBoard {
    Batch() {
        AddMainSection();
        for (const int index : {0, 1, 2}) Enqueue(0, index);
        Modem.HangupString1 = "+~^+^x^";
        Modem.HangupString2 = "ATH`^M|^-never";
        AddProgram("sends", "true");
    }

    BatchProtocolRec& Protocol() { return BatchProtocols[0]; }
    void UseWithoutLog(const std::string& command) {
        Protocol().Command = command;
        Protocol().LogCopyFile = "";
    }
    // Replaces any earlier call, so a reference from a previous Start() is no longer valid.
    Call& Start(std::string_view hang_up = "N") {
        return call.emplace(*this, "KVOBDD")
            .Answer("(?=List): ", "Z")
            .Answer("Y)es M)aybe N)o A)bort: ", hang_up);
    }

    std::optional<Call> call;
};

TEST_F(Batch, ArrivesWholeAndIsCounted) {
    auto& free = AddSection("Free", "FREE");
    free.AddFile("GIFT.TXT", "", std::string(1024, 'g')).Rec.PointCost = 50;
    free.Rec.AccountFlags.Set(AccountFlag::Free);
    Enqueue(1, 0).Dir = Status.WorkDir.View();
    Write("BBS/WORK/GIFT.TXT", std::string(1024, 'g'));
    // ALPHA.ZIP is queued from its section, so this namesake must be neither sent nor erased.
    // GIFT.TXT is queued from the work directory, and its copy there goes once it is sent.
    Write("BBS/WORK/ALPHA.ZIP", "not the copy of a queued file");
    Write("BBS/POSTDL.BAT", "@ECHO %1,%2,%3>C:\\POSTED");

    EXPECT_EQ(Start().Receive(Path("GOT")), 0);
    call->Expect("4 files transfered successfully.").Finish();
    EXPECT_TRUE(call->WasSent("Batch download - Files: 4  Time: 00:00:40\r\n"));
    double bytes = 0;
    for (const std::string name : {"ALPHA.ZIP", "BETA.TXT", "GAMMA.ZIP"}) {
        EXPECT_TRUE(Read("GOT/" + name) == Read("FILES/MAIN/" + name)) << name;
        bytes += static_cast<double>(Read("GOT/" + name).size());
    }
    // The free file counts in the board's totals, 4 files and 1 K more, but not in the caller's 3.
    // Comparing whole records also catches a change to any other field.
    Caller().Downloads = 3;
    Caller().DownloadK = bytes / 1024;
    Caller().FilePoints = 95;
    Status.TotalDownloads = 4;
    Status.TotalDownloadK = bytes / 1024 + 1;
    EXPECT_EQ(BytesOf(StoredCaller()), BytesOf(Caller()));
    EXPECT_EQ(BytesOf(StoredStatus()), BytesOf(Status));
    EXPECT_EQ(Stored<FileRec>(kMainList, 3).TimesDownloaded, 1);
    EXPECT_EQ(Log().at(3), "   Downloaded \"C:\\BBS\\WORK\\GIFT.TXT\" using (Z) ZMODEM batch");
    EXPECT_EQ(Lines("BBS/DATA/TRANSFER.LOG").size(), 4);
    EXPECT_FALSE(Has(kQueueFile) || Has("BBS/WORK/GIFT.TXT") || call->WasSent("ATH"));
    EXPECT_TRUE(Has("BBS/WORK/ALPHA.ZIP"));
    EXPECT_EQ(Read("POSTED"), "19200,1,1\r\n");
}

TEST_F(Batch, ThatIsCancelledStaysQueuedAndCostsNothing) {
    Start().CancelTransfer().Expect("0 files transfered").Finish();
    EXPECT_EQ(QueuedNames().size(), 3);
    EXPECT_EQ(BytesOf(StoredCaller()), BytesOf(Caller()));
}

TEST_F(Batch, ThatASignalCutsShortCostsNothingEvenWithoutALog) {
    UseWithoutLog("sz -q \5 <COM1 >COM1");
    // The start of a ZMODEM header shows that the program is running before it gets the signal.
    Start().Expect("**\x18").Program().Signal(SIGTERM);
    EXPECT_EQ(call->Finish(), 0);
    EXPECT_EQ(QueuedNames().size(), 3);
}

TEST_F(Batch, AFileThatHasGoneDoesNotMakeTheOthersFree) {
    LayOut();
    fs::remove(Path("FILES/MAIN/BETA.TXT"));
    Start().Receive(Path("GOT"));
    call->Expect("2 files transfered").Finish();
    EXPECT_THAT(QueuedNames(), ElementsAre("BETA.TXT"));
}

TEST_F(Batch, TheLogDecidesFileByFile) {
    // The script logs four lines: ALPHA.ZIP counts, the lower-case ok for BETA.TXT does not, the
    // second OK for ALPHA.ZIP is reported as unauthorized, and GAMMA.ZIP is matched in spite of
    // its lower-case path. With a log to go by, exit code 1 changes nothing.
    AddProgram(
        "proto",
        "printf 'OK %s\\nok %s\\nOK %s\\nOK %s 9\\n' $2 $3 $2 'c:\\files\\main\\gamma.zip' >$1; exit 1");
    Protocol().Command = "proto \6\\Z.LOG \5";
    Start().Expect("2 files transfered").Finish();
    EXPECT_THAT(QueuedNames(), ElementsAre("BETA.TXT"));
    // Only BETA.TXT is left, and its 10 is all that remains of the queue's time.
    EXPECT_EQ(Stored<BatchQueueRec>(kQueueFile).TotalTime, 10);
    EXPECT_THAT(Log(), ElementsAre("   Downloaded \"C:\\FILES\\MAIN\\ALPHA.ZIP\" using (Z) ZMODEM batch",
                                   "   Tried batch download \"C:\\FILES\\MAIN\\BETA.TXT\"",
                                   "   * Batch downloaded unauthorized file? " +
                                       Quoted(Path("FILES/MAIN/ALPHA.ZIP").string()),
                                   "   Downloaded \"C:\\FILES\\MAIN\\GAMMA.ZIP\" using (Z) ZMODEM batch"));
}

struct WriteFault {
    std::string Name;
    std::string File;
    std::string Errors;
};

struct Unwritable : Batch, testing::WithParamInterface<WriteFault> {};

TEST_P(Unwritable, MakesNoFileFreeAndSpoilsNoOtherWrite) {
    const std::string& file = GetParam().File;
    // After logging the first and third file, the script puts a directory in the place of the file
    // under test. The door could still read that file at its start, but its write after the
    // transfer fails.
    AddProgram("proto", "printf 'OK %s\\n' $2 $4 >$1; cd $KVO_DRIVE_C; rm -f " + file + "; mkdir " + file);
    Protocol().Command = "proto \6\\Z.LOG \5";
    Start().Finish();
    EXPECT_EQ(call->Errors, GetParam().Errors);
    EXPECT_EQ(StoredCaller().Downloads, 2);
    EXPECT_EQ(StoredCaller().FilePoints, 95);
    EXPECT_EQ(StoredStatus().TotalDownloads, 2);
    // Each check is skipped for the file that was spoilt; the others must be up to date.
    EXPECT_TRUE(file == kQueueFile || QueuedNames() == std::vector<std::string>{"BETA.TXT"});
    EXPECT_TRUE(file == kLogFile || Log().size() == 2);
    EXPECT_TRUE(file == kMainList || Stored<FileRec>(kMainList, 3).TimesDownloaded == 1);
}
INSTANTIATE_TEST_SUITE_P(
    Batch, Unwritable,
    testing::ValuesIn(std::vector<WriteFault>{
        {"LogCopy", "BBS/DATA/TRANSFER.LOG", "Runtime error 5: Access denied.\n"},
        {"FileList", TestBoard::kMainList, "Unable to access C:\\FILES\\MAIN\\MAIN.DIR!\n"},
        {"SysopLog", TestBoard::kLogFile, "Unable to create SYSOP.LOG!\nUnable to close SYSOP.LOG!\n"},
        {"Queue", TestBoard::kQueueFile, "Unable to create BATCH1.TMP!\n"},
    }),
    [](const auto& each) { return each.param.Name; });

TEST_F(Batch, AnOldLogIsNeverTakenForTheNewOne) {
    AddProgram("fails", "touch $KVO_DRIVE_C/RAN; exit 1");
    Protocol().Command = "fails \5";
    // Both spellings are written because the disk may tell them apart. Either would make ALPHA.ZIP
    // count if it were read.
    for (const char* log : {"BBS/Z.LOG", "BBS/z.log"}) Write(log, "OK C:\\FILES\\MAIN\\ALPHA.ZIP\r\n");
    // With unlink made to fail, the old log cannot be erased, and the protocol must not be run at
    // all.
    Call refused(Traced(DoorLaunch(*this, "KVOBDD"), "inject=/^unlink:error=EROFS"));
    refused.Answer("(?=List): ", "ZN").Expect("0 files transfered").Finish();
    EXPECT_EQ(refused.Errors, "Unable to erase Z.LOG!\n");
    EXPECT_FALSE(Has("RAN"));

    Start().Expect("0 files transfered").Finish();
    EXPECT_TRUE(Has("RAN"));
    EXPECT_EQ(QueuedNames().size(), 3);
}

struct NoLogCase {
    std::string Name;
    std::string Command;
    bool KeepsLog;
    int MaxCmdLen;
    size_t Sent;
};

struct NoLog : Batch, testing::WithParamInterface<NoLogCase> {};

// When no log is kept, a program that ran to its end counts as having sent its files, even with
// exit code 1. When a log was expected and none was written, only exit code 0 counts.
TEST_P(NoLog, CountsWhatWasHandedToAProtocolThatRan) {
    AddProgram("ends", "exit $1");
    AddProgram("dies", "kill -9 $$");
    Protocol().Command = GetParam().Command;
    Protocol().MaxCmdLen = GetParam().MaxCmdLen;
    if (!GetParam().KeepsLog) Protocol().LogCopyFile = "";
    Start().Finish();
    EXPECT_EQ(StoredCaller().Downloads, GetParam().Sent);
    EXPECT_EQ(QueuedNames().size(), 3 - GetParam().Sent);
    // Each() also passes on an empty log, which suits the cases where nothing is sent.
    EXPECT_THAT(Log(), testing::Each(testing::StartsWith("   Downloaded (no log) \"C:\\FILES")));
}
// For the limit of 31: "ends 0 " and the path of ALPHA.ZIP make 7 + 23 = 30 characters, a second
// path makes 53, and two files are counted.
INSTANTIATE_TEST_SUITE_P(Batch, NoLog,
                         testing::ValuesIn(std::vector<NoLogCase>{
                             {"NoneKept", "ends 1 \5", false, 255, 3},
                             {"NoneWrittenAfterSuccess", "ends 0 \5", true, 255, 3},
                             {"NoneWrittenAfterFailure", "ends 1 \5", true, 255, 0},
                             {"NotStarted", "nosuch \5", false, 255, 0},
                             {"Killed", "dies \5", false, 255, 0},
                             {"NoFilesNamed", "ends 0", false, 255, 0},
                             {"PastTheLimit", "ends 0 \5", false, 31, 2},
                             {"OneDoesNotFit", "ends 0 " + Repeat("\7", 9) + " \5", false, 255, 2},
                             {"NothingFits", "ends 0 " + Repeat("\7", 13) + " \5", false, 255, 0},
                         }),
                         [](const auto& each) { return each.param.Name; });

TEST_F(Batch, AListFileNamesEveryFileButNoTrap) {
    // This name holds a redirection sign and a path, so it must stay out of the list and in the
    // queue. The third entry names a section that the board lacks: it is sent, but its 50 points
    // are not charged.
    Queue.Entries[1].Name = "A>..\\X  .TXT";
    Queue.Entries[2].Section = 9;
    Queue.Entries[2].PointCost = 50;
    UseWithoutLog("COPY \6\\LIST C:\\SEEN");
    Protocol().ListFile = "\3\6\\LIST";
    Start().Expect("2 files transfered").Finish();
    EXPECT_EQ(Read("SEEN"), "C:\\FILES\\MAIN\\ALPHA.ZIP\r\nC:\\FILES\\MAIN\\GAMMA.ZIP\r\n");
    EXPECT_FALSE(Has("BBS/LIST"));
    EXPECT_THAT(QueuedNames(), ElementsAre("A>..\\X.TXT"));
    EXPECT_EQ(StoredCaller().FilePoints, 95);
    EXPECT_EQ(Stored<FileRec>(kMainList, 3).TimesDownloaded, 0);
}

TEST_F(Batch, NeverErasesASectionsOwnFile) {
    // Files sent from the work directory are erased afterwards, but not when that directory is
    // also a section's own. The three files and MAIN.DIR make the four.
    Status.WorkDir = Sections[0].Rec.FilePath.View();
    UseWithoutLog("sends \5");
    Start().Expect("3 files transfered").Finish();
    EXPECT_EQ(Snapshot("FILES").size(), 4);
}

TEST_F(Batch, YesHangsUpWithTheModemStrings) {
    UseWithoutLog("sends \5");
    Start("y").Until([&] { return !call->LineIsOpen(); }).Finish();
    // The fixture's two strings arrive as +x and as ATH with two returns; "never" must not reach
    // the line.
    EXPECT_THAT(call->Heard, EndsWith("successfully.\r\n+xATH\r\r"));
    EXPECT_FALSE(Has(kQueueFile));
}

struct Countdown : Batch, testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(Countdown, HangsUpUnlessTheSpaceBarStopsIt) {
    const auto& [keys, hangs_up] = GetParam();
    UseWithoutLog("sends \5");
    SetClock("2026-12-26 23:59:50");
    Start("M").Answer("<SPACE BAR> to abort.\r\n", keys);
    // The x alone does not stop the countdown, so it has to run out. Once the door sleeps, the
    // clock jumps 31 seconds, past midnight.
    if (keys == "x") {
        call->AwaitSleep();
        SetClock("2026-12-27 00:00:21");
    }
    call->Finish();
    EXPECT_EQ(call->WasSent("ATH"), hangs_up);
}
INSTANTIATE_TEST_SUITE_P(Batch, Countdown,
                         testing::Values(std::pair("x ", false), std::pair("\r", true),
                                         std::pair("x", true)));

TEST_F(Batch, NothingIsSentWithoutTimeOnAbortOrInALocalCall) {
    Start("A").Finish();
    // DOOR.SYS is written anew because the first run has already laid out the board. Without a
    // caller's line, the keys come from the sysop.
    Drop.ComPort = 0;
    Write("BBS/DOOR.SYS", board::DoorSysText(Drop));
    call.emplace(*this, "KVOBDD")
        .SysopSees("(?=List):")
        .SysopTypes("\r")
        .SysopSees("Invalid entry!")
        .SysopTypes("Z")
        .Finish();
    Drop.TimeAllowed = 0;
    Write("BBS/DOOR.SYS", board::DoorSysText(Drop));
    call.emplace(*this, "KVOBDD").SysopSees("Not enough time to download file(s) in the queue.").Finish();
    EXPECT_EQ(Read(kQueueFile), BytesOf(Queue));
    EXPECT_THAT(Log(), IsEmpty());
}

}  // namespace
}  // namespace kvo::test
