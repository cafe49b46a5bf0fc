/*
 * Runs whole downloads through the door programs as a caller on the line, then compares the
 * board's files with what should be left. The fixture is a gtest fixture and a board at once: a
 * test edits records in memory, starts a door with Ask, Choose or call.emplace, and reads the
 * results back from disk through the Stored functions. Many expected values come from those same
 * records in memory, so a test that changes a record after the door has started must also write it
 * out, or the two sides differ.
 */
#include <gmock/gmock.h>

#include "board/sample_files.h"
#include "harness/call.h"
#include "platform/file.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kProtocolPrompt = "Protocol (?=list): ";
constexpr std::string_view kContinuePrompt = "Press <ENTER> to Continue or <Q> to quit: ";

struct Download : testing::Test, TestBoard {
    Download() { AddMainSection(); }

    FileRec& Alpha() { return Sections[0].Files[0].Rec; }
    ProtocolRec& Zmodem() { return Protocols[0]; }
    void CopyFirst() { Sections[0].Rec.SectionFlags.Set(SectionFlag::CopyToWorkDir); }

    // Replaces the call held before, so a test that asks twice runs two doors in turn on one
    // board. The reference is good until the next emplace or reset.
    Call& Ask(const std::string& name) {
        return call.emplace(*this, "KVOFDD").Answer("filename: ", name + '\r');
    }
    Call& Choose(const std::string& name, std::string_view key) {
        return Ask(name).Answer(kProtocolPrompt, key);
    }
    // Reads the directory file on disk, where record 1 belongs to Sections[0].Files[0]; the index
    // is one higher than in memory.
    [[nodiscard]] int TimesDownloaded(size_t index) const {
        return Stored<FileRec>(kMainList, index).TimesDownloaded;
    }

    // Compares whole records, so a stray change to another field shows too. It works only while
    // Caller and Status in memory are still as they were written to disk.
    void ExpectNothingCounted() {
        EXPECT_EQ(BytesOf(StoredCaller()), BytesOf(Caller()));
        EXPECT_EQ(BytesOf(StoredStatus()), BytesOf(Status));
        EXPECT_EQ(TimesDownloaded(1), 0);
    }

    std::optional<Call> call;
};

TEST_F(Download, ArrivesWholeAndChangesOnlyItsCounters) {
    // An octal escape takes at most three digits, so this is byte 3 and '3', Z, byte 3 and '1',
    // then MODEM. The expected log line has just ZMODEM.
    Zmodem().Name = "\0033Z\0031MODEM";
    std::ranges::fill(Caller().At520, 0xA5);
    std::ranges::fill(Status.At5221, 0x5A);
    LayOut();
    Write("BBS/POSTDL.BAT", "@ECHO %1,%2,%3>C:\\POSTED");
    // The 1A byte is the DOS end-of-file mark. The new line has to take its place, since text
    // after the mark could be missed.
    Write(kLogFile, "earlier\r\n\x1A");

    Ask("alpha").Expect(kProtocolPrompt);
    EXPECT_THAT(
        call->Screen.Rows(6, 13),
        ElementsAre("File name   :ALPHA.ZIP", "Description :The first file", "File Points :5",
                    "File size   :20224 bytes / 158 XModem Blks / 20 YModem Blks", "Approx time :00:00:22",
                    "Date U/L'ed :06/15/95", "Times D/L'ed:0", "Uploaded by :Sam Sysop"));
    // The host and another node write to all three records while the caller thinks.
    Caller().Alias = "CHANGED";
    // The door must add to the records as they now are: 7 becomes 8 and 3 becomes 4, with the new
    // alias and description kept. Writing back what it read at the start would undo these edits.
    Status.TotalDownloads = 7;
    Alpha().Description = "Edited";
    Alpha().TimesDownloaded = 3;
    Board::Write(Path());

    EXPECT_EQ(call->Type("z").Receive(Path("GOT")), 0);
    EXPECT_EQ(call->Finish(), 0);
    const std::string sent = Read("FILES/MAIN/ALPHA.ZIP");
    EXPECT_TRUE(Read("GOT/ALPHA.ZIP") == sent);
    Caller().Downloads = 1;
    // Kilobytes come from the real length, 20220 bytes, and not from the 158 blocks of 128 bytes,
    // 20224, that the screen showed.
    Caller().DownloadK = Status.TotalDownloadK = static_cast<double>(sent.size()) / 1024;
    Caller().FilePoints = 95;
    Status.TotalDownloads = 8;
    Alpha().TimesDownloaded = 4;
    EXPECT_EQ(Read(kUserFile), std::string(BytesOf(Users[0])).append(BytesOf(Caller())));
    EXPECT_EQ(Read(kStatusFile), BytesOf(Status));
    EXPECT_EQ(BytesOf(Stored<FileRec>(kMainList, 1)), BytesOf(Alpha()));
    EXPECT_EQ(Read(kLogFile), "earlier\r\n   Downloaded \"ALPHA   .ZIP\" using ZMODEM\r\n");
    EXPECT_EQ(Read("POSTED"), "19200,1,1\r\n");
}

TEST_F(Download, CostsNothingWhenCancelled) {
    Choose("*.ZIP", "Z")
        .CancelTransfer()
        .Expect("Download unsuccessful.")
        .Answer(kContinuePrompt, "q")
        .Finish();
    EXPECT_FALSE(call->WasSent("GAMMA"));
    ExpectNothingCounted();
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(Download, FailsWhenTheProtocolNeverRanToItsEndWhateverTheCodesSay) {
    AddProgram("dies", "kill -9 $$");
    AddProgram("ends", "exit $1");
    // With CodesMeanSuccess off, a listed exit code means failure, so "ends 9" fails by its code.
    // An exit code of 0 would pass, so the other commands must be caught by other signs: no such
    // program, death by a signal, a redirection, or a line of over 200 characters.
    Zmodem().CodesMeanSuccess = false;
    Zmodem().ExitCodes.fill(9);
    for (const std::string& command : std::vector<std::string>{"nosuch", "dies", "ends 0 >>X", "ends 0 <NONE",
                                                               "ends 9", "ends 0 " + Repeat("\4", 20)}) {
        Zmodem().Command = command;
        Board::Write(Path());
        Choose("ALPHA", "Z").Expect("Download unsuccessful.");
    }
    ExpectNothingCounted();
}

TEST_F(Download, FromThePagePromptTheListingGoesOnAndItsLogIsKept) {
    AddProgram("proto",
               "echo \"sent $2\" >$1; printf '\\001' | dd of=$3 bs=1 seek=3607 conv=notrunc status=none");
    Zmodem().Command = "proto \6\\P.LOG \5 \6\\STATUS.DAT";
    Zmodem().LogFile = "\6\\P.LOG";
    Zmodem().LogCopyFile = "\7\\ALL.LOG";
    // The copy has its own key and no file to copy its log to. P.LOG must still be gone after it
    // runs, and ALL.LOG must hold the first protocol's line alone.
    Protocols.push_back(Zmodem());
    Protocols.back().Key = "Y";
    Protocols.back().LogCopyFile = "";
    AddNumberedSection("Later", 30).Rec.AccountFlags.Set(AccountFlag::Free);

    // Files are taken in the order typed: ALPHA, FILE000 from the free section, then BETA, where Q
    // ends the run before GAMMA. Both downloads count for the board, but the free one does not
    // count for the caller.
    call.emplace(*this, "KVOSTD").Answer("mask: ", "\r").Answer(kPagePrompt, "d0 3 1 2\r");
    call->Answer(kProtocolPrompt, "Z")
        .Expect("FILE000.ZIP")
        .Answer(kProtocolPrompt, "Y")
        .Answer(kProtocolPrompt, "Q");
    call->Answer(kPagePrompt, " ").Expect("FILE020");
    EXPECT_EQ(Read("BBS/DATA/ALL.LOG"), "sent ALPHA.ZIP\r\n");
    EXPECT_FALSE(Has("BBS/P.LOG") || call->WasSent(":GAMMA.ZIP"));
    EXPECT_EQ(StoredStatus().TotalDownloads, 2);
    EXPECT_EQ(StoredCaller().Downloads, 1);
}

TEST_F(Download, IsChargedThoughItsLogCannotBeCopiedAndTheFileHasGone) {
    // The program deletes the file it has sent, so the size to charge must be known beforehand:
    // the total below is still 20220 bytes.
    AddProgram("proto", "echo sent >$1; rm $2");
    Zmodem().Command = "proto \6\\P.LOG \4\\\5";
    Zmodem().LogFile = "\6\\P.LOG";
    Zmodem().LogCopyFile = "C:\\NOWHERE\\ALL.LOG";
    EXPECT_EQ(Choose("ALPHA", "Z").Finish(), 3);
    EXPECT_EQ(call->Errors, "Runtime error 3: Path not found.\n");
    EXPECT_EQ(StoredCaller().FilePoints, 95);
    EXPECT_EQ(StoredStatus().TotalDownloadK, 20220.0 / 1024);
    EXPECT_EQ(Log().size(), 1);
}

TEST_F(Download, DoesNotStartWhileAnOldLogIsInTheWay) {
    Zmodem().Command = "REM \5";
    Zmodem().LogFile = "\6\\P.LOG";
    Zmodem().LogCopyFile = "\7\\ALL.LOG";
    // A directory with something in it now has the log's name and cannot be erased. The REM
    // command itself would have succeeded.
    Write("BBS/P.LOG/X", "");
    Choose("ALPHA", "Z").Expect("Download unsuccessful.").Answer(kContinuePrompt, "Q").Finish();
    EXPECT_EQ(call->Errors, "Unable to erase P.LOG!\n");
    ExpectNothingCounted();
}

TEST_F(Download, AFileThatCannotBeOpenedIsNotInTheDirectory) {
    LayOut();
    // The name still exists, but as a directory, so a test for mere existence would let it pass.
    // A, D and F each log it once, and BETA, removed at its protocol prompt, makes the fourth
    // entry.
    fs::remove(Path("FILES/MAIN/GAMMA.ZIP"));
    fs::create_directory(Path("FILES/MAIN/GAMMA.ZIP"));
    call.emplace(*this, "KVOLTD").Answer("mask: ", "\r").Answer(kPagePrompt, "A0\r");
    for (const char* action : {"A2\r", "D2\r", "F2\r"}) {
        call->Answer(kPagePrompt, action).Expect("not in the directory").Answer(kContinuePrompt, "\r");
    }
    call->Answer(kPagePrompt, "D1\r").Expect(kProtocolPrompt);
    fs::remove(Path("FILES/MAIN/BETA.TXT"));
    call->Type("B").Expect("not in the directory").Answer(kPagePrompt, "Q").Finish();
    EXPECT_THAT(QueuedNames(), ElementsAre("ALPHA.ZIP"));
    EXPECT_THAT(Log(), testing::Contains(HasSubstr("File missing in dir: ")).Times(4));
}

TEST_F(Download, WaitsForALockedRecordAndAddsToWhatItThenHolds) {
    Ask("BETA").Expect(kProtocolPrompt);
    Enter();
    File users("BBS\\DATA\\USER.LST", OpenMode::Update);
    {
        const RegionLock lock(users, sizeof(UserRec), sizeof(UserRec));
        // The status record is counted first, so a total of 1 and a sleeping door mean that it
        // waits for the locked user record. The 40 is written before the lock goes at the end of
        // the block; 41 shows that the door read the record after that.
        call->Type("A").Until([&] { return StoredStatus().TotalDownloads == 1; }).AwaitSleep();
        Caller().Downloads = 40;
        users.WriteAt(sizeof(UserRec), BytesOf(Caller()));
    }
    call->Finish();
    EXPECT_EQ(StoredCaller().Downloads, 41);
}

TEST_F(Download, CountersStopAndOnlyTheRightRecordsAreWritten) {
    Drop.ComPort = 0;
    Caller().UserNumber = 0;
    Caller().Downloads = Status.TotalDownloads = UINT16_MAX;
    Caller().Options.Set(UserOption::NoRatioCheck);
    call.emplace(*this, "KVOFDD").SysopSees("filename:").SysopTypes("ALPHA\r").SysopSees("(?=list):");
    // Two points less a cost of five must stop at 0. After the swap the first directory record is
    // BETA's, so the door must notice that it no longer belongs to ALPHA and leave its count
    // alone.
    Caller().FilePoints = 2;
    std::swap(Sections[0].Files[0], Sections[0].Files[1]);
    Board::Write(Path());

    call->SysopTypes("Z").SysopSees("enough file points").SysopTypes("Q").Finish();
    EXPECT_EQ(StoredCaller().Downloads, UINT16_MAX);
    EXPECT_EQ(StoredStatus().TotalDownloads, UINT16_MAX);
    EXPECT_EQ(StoredCaller().FilePoints, 0);
    EXPECT_EQ(BytesOf(Stored<UserRec>(kUserFile, 0)), BytesOf(Users[0]));
    EXPECT_EQ(TimesDownloaded(1), 0);
}

TEST_F(Download, OnlyTheFirstRefusalIsShownButAMissingFileIsAlwaysLogged) {
    // ALPHA costs too much, BETA takes too long, and three files are missing, one with a path for
    // a name and one with a wildcard that must not find BETA.TXT. ALPHA is missing as well: the
    // caller sees just the points refusal, but the log gets a fourth line.
    auto& files = Sections[0].Files;
    Alpha().PointCost = 101;
    files[0].Content = files[2].Content = std::nullopt;
    files[1].Rec.SizeBlocks = 30000;
    Sections[0].AddFile("X", "", "").Rec.Name = "..\\MAIN\\.DIR";
    Sections[0].AddFile("BETA.T?T", "", "").Content = std::nullopt;
    Sections[0].AddFile("UNSEEN", "", "x").Rec.FileFlags.Set(FileFlag::NotValidated);

    Ask("*.*");
    const std::string missing = "The file is not in the directory (it may be on request).";
    for (const std::string& refusal :
         {std::string("You do not have enough file points to download this file."),
          std::string("Not enough time left on-line to download file(s)."), missing, missing, missing}) {
        call->Answer("Sysop\r\n\r\n" + refusal + "\r\n\r\n" + std::string(kContinuePrompt), "\r");
    }
    call->Finish();
    EXPECT_FALSE(call->WasSent("UNSEEN"));
    ASSERT_EQ(Log().size(), 4);
    EXPECT_EQ(Log()[0], "   File missing in dir: C:\\FILES\\MAIN\\ALPHA.ZIP");
    Ask("UNSEEN").Expect("\r\nFile not found.\r\n");
}

TEST_F(Download, NeedsASectionThatTheCallerMayEnterAndAName) {
    Sections[0].Rec.GroupLetter = 'X';
    Ask("ALPHA").Expect("File not found.");
    Ask("").Expect("\r\nAborted.\r\n");
}

TEST_F(Download, RatiosCountTheQueueToo) {
    Caller().Uploads = 1;
    Caller().UploadK = 10.9;
    Caller().Downloads = 2;
    Caller().DownloadK = 5.5;
    // At 2 downloads for 1 upload the caller's 2 are within bounds, so ALPHA is queued; GAMMA
    // would be the third and is refused. With the table at 1, the 2 already made are too many even
    // without a queue.
    Status.FileRatioTable[50] = 2;
    Choose("*.ZIP", "B")
        .Expect("File added to batch queue.\r\nBatch download queue - Files: 1  Time: 00:00:22\r\n");
    call->Answer(kProtocolPrompt, "Z")
        .Expect("Assuming you downloaded the file(s) already in the queue,")
        .HangUp();

    // The first door has to be gone before its queue file is removed, so that the second call is
    // judged by the stored downloads alone.
    call.reset();
    fs::remove(Path(kQueueFile));
    Status.FileRatioTable[50] = 1;
    Board::Write(Path());
    Choose("ALPHA", "Z")
        .Answer(
            "You have D/L'd : 5k in 2 files\r\nYou have U/L'd : 10k in 1 file\r\n\r\n"
            "Your upload/download ratio is out of balance:\r\n"
            "  1 upload for every 1 downloads must be maintained.\r\n"
            "  1K must be uploaded for every 100K downloaded.\r\n\r\nAccess denied.\r\n[PAUSE]",
            " ")
        .Finish();
    EXPECT_THAT(Log(), ElementsAre("   Tried to download while out of balance",
                                   "     Uploads:1  U/L-K:10    Downloads:2  D/L-K:5"));
    ExpectNothingCounted();
}

TEST_F(Download, OnlyUsableProtocolsAreListedAndChosen) {
    Protocols[0].MaxRate = 9600;
    Protocols[1].Key = "TEXT";
    Protocols[2].MinFileLevel = 51;
    Protocols[3].MinRate = 9600;
    Choose("*.*", "?").Expect("\r\n(A) ASCII\r\n(N) Next file\r\n(Q) Quit\r\n");
    call->Answer(kProtocolPrompt, "z")
        .Expect("Invalid entry!")
        .Answer(kProtocolPrompt, "\r")
        .Expect("BETA.TXT");
    // Ctrl-X wipes out what was typed before it and the backspace takes off the last x. That
    // leaves text, which must match the key TEXT although it is in lower case.
    call->Answer(kProtocolPrompt, "/x/ab\x18textx\b\r")
        .Expect("\r\none\r\ntwo\r\n")
        .Answer(kProtocolPrompt, "n")
        .Finish();
    EXPECT_THAT(Log(), ElementsAre("   Downloaded \"BETA    .TXT\" using (A) ASCII"));
}

TEST_F(Download, AnAsciiFileThatCannotBeOpenedIsNotCounted) {
    Caller().Options.Set(UserOption::HotKeys, false);
    Ask("ALPHA").Expect(kProtocolPrompt);
    fs::remove(Path("FILES/MAIN/ALPHA.ZIP"));
    call->Type("a\r").Expect("File not found.").Answer(kContinuePrompt, "\r").Finish();
    ExpectNothingCounted();
}

TEST_F(Download, AWorkCopyIsQueuedAndNotOverwrittenByItsNamesake) {
    // With the drive and both backslashes this makes 40 characters, which must still work. The
    // next test uses 37 letters, 41 characters in all, and expects a failure.
    const std::string work(36, 'W');
    Status.WorkDir = "C:\\" + work + '\\';
    CopyFirst();
    AddSection("Other", "OTHER").AddFile("ALPHA.ZIP", "", "another");
    Sections[1].Rec.SectionFlags = Sections[0].Rec.SectionFlags;

    call.emplace(*this, "KVOSTD")
        .Answer("mask: ", "ALPHA\r")
        .Answer(kPagePrompt, "A0-1\r")
        .Expect("Successful.");
    call->Expect("Failed.\r\nSorry, unable to copy file for download.").Answer(kPagePrompt, " ").Finish();
    EXPECT_THAT(QueuedNames(), ElementsAre("ALPHA.ZIP"));
    EXPECT_EQ(Stored<BatchQueueRec>(kQueueFile).Entries[0].Dir.View(), Status.WorkDir.View());
    EXPECT_TRUE(Snapshot(work) == (Environment{{work + "/ALPHA.ZIP", Read("FILES/MAIN/ALPHA.ZIP")}}));
    EXPECT_EQ(fs::last_write_time(Path(work + "/ALPHA.ZIP")),
              fs::last_write_time(Path("FILES/MAIN/ALPHA.ZIP")));
}

TEST_F(Download, ACopyThatCannotBeWholeLeavesNothing) {
    CopyFirst();
    Launch launch = DoorLaunch(*this, "KVOFDD");
    // The door inherits this limit, so its copy of the 20220-byte file cannot get past 10000
    // bytes, and the part already written must be removed.
    launch.Arguments.insert(launch.Arguments.begin(), {"prlimit", "--fsize=10000"});
    Call(launch).Answer("filename: ", "ALPHA\r").Answer(kProtocolPrompt, "B").Expect("Failed.");
    EXPECT_TRUE(fs::is_empty(Path("BBS/WORK")));

    Status.WorkDir = "C:\\" + std::string(37, 'W') + '\\';
    Board::Write(Path());
    Choose("ALPHA", "B").Expect("Failed.");
}

TEST_F(Download, AFileIsNotCopiedOntoItself) {
    CopyFirst();
    // This is the file's own directory in lower case. Opening the copy for writing would empty the
    // source, so the door must see that both are one.
    Status.WorkDir = "c:\\files\\main\\";
    Choose("BETA", "A").Expect("Successful.\r\n\r\none\r\ntwo\r\n");
}

TEST_F(Download, TheLogIsNeverEmptiedBecauseItCannotBeOpened) {
    LayOut();
    fs::create_directory(Path(kLogFile));
    Choose("BETA", "A").Finish();
    EXPECT_EQ(call->Errors, "Unable to create SYSOP.LOG!\nUnable to close SYSOP.LOG!\n");
}

TEST_F(Download, TheSysopLearnsWhyAProtocolDidNotStart) {
    Zmodem().Command = "sz \5 <COM2";
    Choose("ALPHA", "Z").Expect("[> Waiting for start.").Answer(kContinuePrompt, "Q").Finish();
    EXPECT_THAT(call->Errors, HasSubstr("COM2"));
}

}  // namespace
}  // namespace kvo::test
