/*
 * Runs the file listing doors as a caller would and compares screens, transmitted text, log and
 * board files with what is expected. A test first sets records in the TestBoard it inherits;
 * starting a Call puts the door to work on them, and chained Answer and Expect calls go through
 * the dialogue in order. Where files on disk must differ from those records, LayOut() writes the
 * board first, the files are altered next, and the door starts last.
 */
#include <gmock/gmock.h>

#include "board/sample_files.h"
#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kMaskPrompt = "File mask: ";
constexpr std::string_view kAllPrompt = "from this menu (Y/[N])? ";

struct Listings : testing::Test, TestBoard {};

TEST_F(Listings, ShowEveryKindOfLine) {
    Status.SeeUnvalidatedLevel = 50;
    // An octal escape takes at most three digits, so \0032 is byte 3 and then the character 2.
    // Both vanish from the heading, and its underline matches the 16 visible characters of "Odds
    // and Ends #0".
    auto& section = AddSection("\0032Odds \0033and Ends", "MAIN");
    // 1536 bytes are 12 blocks of 128 and print as 1.5k. The star goes to files dated on or after
    // the caller's last date: 01/02/96 earns it, 01/01/96 does not.
    section.AddFile("NEW.ZIP", "Dated on\a the day\xDB", std::string(1536, 'x'), "01/02/96");
    section.AddFile("OLD.ZIP", "A description so long that its last words go onto a second line", "x",
                    "01/01/96");
    section.AddFile("TEXTDATE.ZIP", "", "x", "12/26/26").Rec.DateNumber = 0;
    section.AddFile("VIEW.GIF", "A picture", board::GifPicture(640, 480));
    // 7999 blocks of 128 bytes are 999.9k, rounded to 1000k. The size comes from the record but a
    // picture's dimensions from its content, so this file shows none.
    section.AddFile("FAKE.GIF", "No picture", "not a picture").Rec.SizeBlocks = 7999;
    section.AddFile("AWAY", "On request", "").Rec.FileFlags.Set(FileFlag::NotValidated);

    Call call(*this, "KVOLTD");
    call.Answer(kMaskPrompt, "\r").Expect(kPagePrompt);
    // Of the 25 screen rows 19 are written and six stay blank. ColouredRow below counts from 1,
    // which makes row 12 the line of NEW.ZIP.
    EXPECT_EQ(call.Screen.Text(),
              "Press \"P\" to pause listing.\n"
              "\n"
              "Press <ENTER> for all files.\n"
              "File mask: *.*\n"
              "\n"
              "\n"
              "                                Odds and Ends #0\n"
              "                                ----------------\n"
              "\n"
              "## FileName.Ext Size Description\n"
              "-- -------- --- ---- ----------------------------------------------------------\n"
              "00*NEW     .ZIP:1.5k:Dated on the day\n"
              "01 OLD     .ZIP: 128:A description so long that its last words go onto a\n"
              "                    :second line\n"
              "02*TEXTDATE.ZIP: 128:\n"
              "03 VIEW    .GIF: 896:(640x480x256) A picture\n"
              "04 FAKE    .GIF:1000k:No picture\n"
              "05 AWAY    .   :OfLn:On request <NOT-VALIDATED>\n"
              "[(Q)uit (S)kipSection (F)ile_id.Diz (D)ownload (A)ddBatch (OtherKey)Continue]\n" +
                  Repeat("\n", 6));
    EXPECT_THAT(call.Screen.ColouredRow(12),
                testing::StartsWith("{10}00{12}*{11}NEW{0}     {11}.ZIP{5}:{10}1.5k{5}:{3}Dated"));
    EXPECT_THAT(call.Screen.ColouredRow(19), testing::StartsWith("{5}[({13}Q{5})uit"));
    EXPECT_THAT(Log(), ElementsAre("   JANE CALLER scanned for ????????.???"));
}

// The caller's level is 50, so 51 shuts High. HIDDEN takes no line number: Open's file is 00, the
// one in Ours 01 and the one in Locked 02, while headings keep the section's index, as in #3 and
// #5.
TEST_F(Listings, SectionsAreOpenByLevelGroupAndPassword) {
    for (const char* name : {"Open", "High", "Others", "Ours", "Lower", "Locked"}) {
        AddNumberedSection(name, 1);
    }
    Sections[1].Rec.MinFileLevel = 51;
    Sections[2].Rec.GroupLetter = 'A';
    Sections[3].Rec.GroupLetter = 'B';
    Sections[4].Rec.Password = "lower";
    Sections[5].Rec.Password = "SESAME";
    Sections[0].AddFile("HIDDEN.ZIP", "", "x").Rec.FileFlags.Set(FileFlag::NotValidated);
    Caller().GroupLetters.Set('B');

    Call call(*this, "KVOSTD");
    call.Answer(kMaskPrompt, "*.zip\r").Expect("Open #0").Expect("Ours #3").Answer(kPagePrompt, " ");
    // What is typed is matched in capitals, so sesame opens SESAME, whereas a password stored in
    // small letters refuses even its own spelling.
    call.Answer("section: Lower\r\nPassword: ", "lower\r").Expect("Wrong.").Answer(kPagePrompt, " ");
    call.Answer("section: Locked\r\nPassword: ", "sesame\r")
        .Expect("******\r\n")
        .Expect("Locked #5")
        .Expect("02 FILE000");
    call.SysopSees("Password: ******");
    for (const char* unseen : {"High", "Others", "Lower #", "HIDDEN", "SESAME"}) {
        EXPECT_FALSE(call.WasSent(unseen)) << unseen;
    }
}

TEST_F(Listings, SequentialNumbersCountOnlyOpenSections) {
    Status.SequentialSectionNumbers = true;
    Status.NoPasswordLevel = 50;
    for (const char* name : {"A", "B", "C", "D"}) AddNumberedSection(name, 1).Rec.Password = "UNASKED";
    Sections[1].Rec.MinFileLevel = 51;
    Caller().CurrentArea = 3;
    // B is closed and gets no number, so C moves from 2 to 1 and D from 3 to 2. The second door
    // lists just the current area, index 3, and must arrive at the same numbering.
    Call(*this, "KVOSTD").Answer(kMaskPrompt, "\r").Expect("A #0").Expect("C #1");
    Call(*this, "KVOLTD").Answer(kMaskPrompt, "\r").Expect("D #2");
}

TEST_F(Listings, ACurrentSectionThatIsClosedListsNothing) {
    AddMainSection().Rec.MinFileLevel = 51;
    Call(*this, "KVOLTD").Answer(kMaskPrompt, "\r").Expect("\r\nNo files matching file mask were found.\r\n");
}

// Headings leave room for 15 files on the first page, and 23 fit on each full page after it.
// Numbers have two digits, so FILE100 is 00 again.
TEST_F(Listings, EveryFullPagePromptsAndNumbersWrap) {
    AddNumberedSection("Many", 105);
    Call call(*this, "KVOLTD");
    call.Answer(kMaskPrompt, "\r");
    for (const char* last : {"14 FILE014", "37 FILE037", "60 FILE060", "83 FILE083"}) {
        call.Answer(std::string(last) + " .ZIP: 128:Many\r\n[(Q)uit", "x");
    }
    // A number means the file that showed it last. 03 stood for FILE003 and then FILE103, so 3
    // queues FILE103; 05 was not reused and still means FILE005.
    call.Expect("04 FILE104").Answer(kPagePrompt, "a3 5\r").Expect("FILE005 .ZIP\" to batch queue.");
    call.Answer(kPagePrompt, "q").Expect("\r\nListing Aborted.\r\n").Finish();
    EXPECT_THAT(QueuedNames(), ElementsAre("FILE103.ZIP", "FILE005.ZIP"));
}

TEST_F(Listings, ANumberMeansTheFileThatWasShownThoughTheHostRearrangesTheList) {
    auto& files = AddNumberedSection("Many", 30).Files;
    Call call(*this, "KVOLTD");
    call.Answer(kMaskPrompt, "\r").Expect(kPagePrompt);
    // FILE001 goes, and the 20 that remain are FILE000 and FILE002 to FILE020. Number 2 must still
    // mean FILE002, now at index 1, and number 1 must not pass to another file.
    files.erase(files.begin() + 1);
    files.resize(20);
    Board::Write(Path());
    call.Type("A1 2\r").Expect("not in the directory").Answer(kPagePrompt, " ").Expect("FILE020");
    EXPECT_EQ(call.Answer(kPagePrompt, " ").Finish(), 0);
    EXPECT_THAT(QueuedNames(), ElementsAre("FILE002.ZIP"));
    EXPECT_FALSE(call.WasSent("FILE021"));
}

TEST_F(Listings, AnUploadCannotStandInForAnExtractor) {
    auto& section = AddMainSection();
    // With this flag queued files are copied to the work directory, where the extractor runs.
    // Numbers 3 and 4 follow the section's own three files, and they are queued before F0 so that
    // both copies lie there when an extractor is looked up.
    section.Rec.SectionFlags.Set(SectionFlag::CopyToWorkDir);
    section.AddFile("PKUNZIP.BAT", "", "ECHO x>C:\\RAN");
    section.AddFile("UNZIP", "", "#!/bin/sh\necho x >$KVO_DRIVE_C/RAN");
    LayOut();
    fs::permissions(Path("FILES/MAIN/UNZIP"), fs::perms::owner_all);
    Call(*this, "KVOLTD")
        .Answer(kMaskPrompt, "\r")
        .Answer(kPagePrompt, "A3-4\r")
        .Answer(kPagePrompt, "F0\r")
        .Expect("Alpha inside");
    EXPECT_FALSE(Has("RAN"));
}

TEST_F(Listings, NextEndsOneSectionAndALaterStopKeyEndsThemAll) {
    for (const char* name : {"Skipped", "Next", "Stopped", "Unseen"}) AddNumberedSection(name, 40);
    Call call(*this, "KVOSTD");
    call.Answer(kMaskPrompt, "\r").Answer(kPagePrompt, "s").Expect("Section Skipped.").Expect("Next #1");
    // Keys sent along with x arrive while the next page is being written. There n leaves the
    // section, and Ctrl-C leaves the whole listing.
    call.Answer(kPagePrompt, "xn").Expect("Stopped #2").Answer(kPagePrompt, "xp\x03 ");
    call.Answer("Listing aborted.\r\n[PAUSE]", " ").Finish();
    EXPECT_THAT(call.Heard, Not(HasSubstr("FILE020")));
    EXPECT_FALSE(call.WasSent("Unseen"));
}

TEST_F(Listings, QuitNeedsNoSecondPromptOnATinyScreen) {
    Caller().ScreenLength = 2;
    AddMainSection();
    Call call(*this, "KVOSTD");
    EXPECT_EQ(call.Answer(kMaskPrompt, "\r").Answer(kPagePrompt, "Q").Finish(), 0);
    // On two rows the abort message could itself fill a page, so no page prompt may follow it.
    EXPECT_THAT(call.Heard.substr(call.Heard.find("Listing Aborted.")), Not(HasSubstr("(Q)uit")));
}

TEST_F(Listings, NewFilesComeFromTheMarkedSections) {
    for (const char* name : {"Current", "Unmarked", "Marked"}) {
        auto& section = AddSection(name, UpperCase(name));
        section.AddFile("OLD.ZIP", "", "x", "12/19/26");
        // With the number zeroed, the date text has to decide, and the limit is inclusive:
        // 12/20/26 is new, 12/19/26 is not.
        section.AddFile("NEW.ZIP", "", "x", "12/20/26").Rec.DateNumber = 0;
    }
    NewScan.Set(1, false);
    Caller().LastDate = board::PackDate(2026, 12, 20);

    Call global(*this, "KVONTD", {"/OG"});
    global.Expect("set to 12/20/26 (Sunday)")
        .Expect("Current #0")
        .Expect("00*NEW")
        .Expect("Marked #2")
        .Expect(kPagePrompt);
    EXPECT_FALSE(global.WasSent("OLD") || global.WasSent("Unmarked") || global.WasSent("Y/"));
    Call asked(*this, "KVONTD", {"/OX"});
    asked.Answer(kAllPrompt, "\r").Expect("No\r\n").Expect("Current #0").Expect(kPagePrompt);
    EXPECT_FALSE(asked.WasSent("Marked"));
    // A stored limiting date overrides the caller's last one. It is written after the two calls
    // that need 12/20/26; against 12/21/26 even NEW.ZIP is too old.
    Write("BBS/NEWDATE1.DAT", BytesOf(LimitingDateRec{1, "12/21/26"}));
    Call(*this, "KVONTD", {"/OC"}).Expect("No new files were found.");
    EXPECT_FALSE(Has(kLogFile));
}

TEST_F(Listings, TheTextSearchHighlightsWhatItFinds) {
    auto& section = AddNumberedSection("Main", 1000);
    for (auto& file : section.Files) file.Rec.Name = "OTHER   .ARJ";
    section.AddFile("a.zip", "Found by name", "x");
    section.AddFile("B.TXT", std::string(75, '.') + "zIP", "x");
    section.AddFile("C.TXT", "Zipped twice: zip", "x");
    // Bytes behind the length, and near misses.
    section.AddFile("D.TXT", "zi: :ip z\xC9p zip", "x");
    LayOut();
    Patch(kMainList, 1004 * sizeof(FileRec) + offsetof(FileRec, Description), "\x0E");

    Call call(*this, "KVOFTD");
    call.Answer("\n: ", "zip\r").Expect("Searching for \"ZIP\"").Answer(kAllPrompt, "n").Expect(kPagePrompt);
    EXPECT_THAT(call.Screen.ColouredRow(16), HasSubstr("{11}.{14}ZIP{5}:"));
    EXPECT_THAT(call.Screen.ColouredRow(18), HasSubstr("..{14}zIP"));
    EXPECT_THAT(call.Screen.ColouredRow(19), HasSubstr("{14}Zip{3}ped{0} {3}twice:{0} {3}zip"));
    EXPECT_FALSE(call.WasSent("D       .TXT"));
    Call(*this, "KVOFTD")
        .Answer("\n: ", "none\r")
        .Answer(kAllPrompt, "y")
        .Expect("No files with description matching mask");
    EXPECT_THAT(Log(), ElementsAre("   JANE CALLER scanned Main for \"ZIP\"",
                                   "   JANE CALLER scanned all file sections for \"NONE\""));
}

TEST_F(Listings, NamesArePaddedOnDiskOnlyWhenNothingIsLost) {
    auto& section = AddMainSection();
    section.Files[0].Rec.Name = "readme.txt";
    // Two dots, or ten characters before the dot as in the next name, do not fit the padded form
    // of eight plus extension, so both names must stay as they are.
    section.Files[1].Rec.Name = "A.TAR.GZ";
    section.Files[2].Rec.Name = "LONGERNAME.Z";
    section.AddFile("GARBLED", "", "").Rec.Name = "xyz";
    LayOut();
    // A length of 240 is impossible for an eight-character date. A record this garbled is left
    // untouched, name included.
    Patch(kMainList, 4 * sizeof(FileRec) + offsetof(FileRec, DateText), "\xF0");
    // Thirteen bytes change: the length 12 and the padded name, which open the first record after
    // the header.
    const std::string expected = Read(kMainList).replace(sizeof(FileRec), 13, "\x0Creadme  .txt");
    Call(*this, "KVOLTD").Answer(kMaskPrompt, "A.TAR\r").Expect("00 A.TAR.GZ    :").Expect(kPagePrompt);
    EXPECT_EQ(Read(kMainList), expected);
}

TEST_F(Listings, PaddingDoesNotSearchTheDirectoryForEveryName) {
    auto& section = AddNumberedSection("Main", 200);
    for (auto& file : section.Files) file.Rec.Name = RemoveSpaces(file.Rec.Name.View());
    LayOut();
    // Under a name in another case the list is found by searching the directory. Repeating that
    // search for each of the 200 names to be padded would push the trace far beyond 20 lines.
    fs::rename(Path(kMainList), Path("FILES/MAIN/main.dir"));
    Call call(Traced(DoorLaunch(*this, "KVOLTD"), "trace=getdents64"));
    call.Answer(kMaskPrompt, "NONE\r").Finish();
    EXPECT_EQ(Stored<FileRec>("FILES/MAIN/main.dir", 200).Name.View(), "FILE199 .ZIP");
    EXPECT_LT(Lines("BBS/DOOR/TRACE").size(), 20);
}

TEST_F(Listings, AListIsCreatedOnlyWhenThereIsNone) {
    Status.PlusDir = "C:\\FILES\\";
    Status.AltDataDir = "C:\\BBS\\";
    for (const char* name : {"@ONE", "+TWO", "`THREE", "LOOP"}) AddSection(name, "MAIN").Rec.DirName = name;
    LayOut();
    fs::remove(Path("FILES/MAIN/LOOP.DIR"));
    // A link to itself exists but cannot be opened, which must count as an error and not as a list
    // to create.
    fs::create_symlink("LOOP.DIR", Path("FILES/MAIN/LOOP.DIR"));

    Call call(*this, "KVOSTD");
    call.Answer(kMaskPrompt, "\r").Finish();
    for (const char* list : {"BBS/DATA/ONE.DIR", "FILES/TWO.DIR", "BBS/THREE.DIR"}) {
        EXPECT_EQ(Read(list), std::string(147, '\0'));
    }
    EXPECT_EQ(call.Errors, "Unable to access C:\\FILES\\MAIN\\LOOP.DIR!\n");
}

TEST_F(Listings, FileIdIsShownAndThePageComesBack) {
    AddMainSection();
    Call call(*this, "KVOLTD");
    call.Answer(kMaskPrompt, "\r").Expect(kPagePrompt);
    const std::string page = call.Screen.Text();
    call.Type("F2 1 0\r").Expect("GAMMA.ZIP does not contain a File_id.Diz.");
    call.Expect("Archive not supported or not an archive.").Answer("<Q> to quit: ", "\r").Expect("[PAUSE]");
    EXPECT_THAT(call.Screen.Rows(1, 7),
                ElementsAre("", "File description of ALPHA.ZIP", "", "", "Alpha inside", "", "[PAUSE]"));
    call.Type(" ").Expect(kPagePrompt);
    EXPECT_EQ(call.Screen.Text(), page);
    EXPECT_TRUE(fs::is_empty(Path("BBS/WORK")));
}

TEST_F(Listings, AMissingWorkDirectoryIsARunTimeError) {
    AddMainSection();
    LayOut();
    fs::remove(Path("BBS/WORK"));
    Call call(*this, "KVOLTD");
    EXPECT_EQ(call.Answer(kMaskPrompt, "\r").Answer(kPagePrompt, "F0\r").Finish(), 3);
    EXPECT_EQ(call.Errors, "Runtime error 3: Path not found.\n");
}

TEST_F(Listings, AFileIdThatIsALinkIsNotFollowed) {
    AddMainSection();
    LayOut();
    Write("SECRET", "the secret");
    fs::create_symlink(Path("SECRET"), Path("FILE_ID.DIZ"));
    // zip adds to an archive that exists, so the old one, with its real description, has to go.
    fs::remove(Path("FILES/MAIN/ALPHA.ZIP"));
    ASSERT_EQ(RunToEnd(*this, {"zip", "--symlinks", "FILES/MAIN/ALPHA.ZIP", "FILE_ID.DIZ"}).ExitCode, 0);

    Call call(*this, "KVOSTD");
    call.Answer(kMaskPrompt, "\r")
        .Answer(kPagePrompt, "F0\r")
        .Expect("ALPHA.ZIP does not contain a File_id.Diz.");
    EXPECT_TRUE(fs::is_empty(Path("BBS/WORK")));
    EXPECT_EQ(Read("SECRET"), "the secret");
}

}  // namespace
}  // namespace kvo::test
