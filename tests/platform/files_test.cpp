/*
 * Checks the layer that gives DOS-style access to Linux files: paths, drives, error numbers,
 * wildcards, text files, replacement files and region locks. The fixture enters a fresh scratch
 * drive, on which each test makes its files under Linux names and then reaches them by DOS names.
 * A Snapshot of the drive shows whether an operation has left anything behind.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/process.h"
#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/text_file.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;

struct Files : testing::Test, ScratchDrive {
    Files() { Enter(); }
};

TEST_F(Files, DosPathsLeadToLinuxOnes) {
    Write("Bbs/readme", "");
    // Two names that differ only in case. Each must be reached by its exact spelling, while
    // README, which has no exact match, falls back to readme.
    Write("Bbs/twin", "");
    Write("Bbs/TWIN", "");
    ChangeDirectory("c:\\BBS");
    EXPECT_EQ(CurrentDirectory(), "C:\\Bbs");
    for (const auto& [dos, host] : std::vector<std::pair<std::string, std::string>>{
             {"C:\\BBS\\README", "Bbs/readme"},
             {"c:/bbs//README.", "Bbs/readme"},
             {"readme", "Bbs/readme"},
             {"C:.\\readme", "Bbs/readme"},
             {"\\..\\..\\BBS\\NewFile.Txt", "Bbs/NewFile.Txt"},
             {"twin", "Bbs/twin"},
             {"TWIN", "Bbs/TWIN"},
         }) {
        EXPECT_EQ(ToHostPath(dos), Path(host)) << dos;
    }
    // Drive Z is the root of the Linux file system.
    EXPECT_EQ(ToHostPath("Z:\\"), "/");
}

TEST_F(Files, TheClosestDriveIsCurrentAndEachRemembersItsDirectory) {
    Write("DEEP/ER/X", "");
    Write("BBS/X", "");
    // D: now lies inside C:, so DEEP/ER has a name on both drives. The deeper drive wins and gives
    // D:\ER.
    SetEnvironment("KVO_DRIVE_D", "DEEP");
    ChangeDirectory("BBS");
    ChangeDirectory("C:\\DEEP\\ER");
    EXPECT_EQ(CurrentDirectory(), "D:\\ER");
    // A bare drive letter goes back to the directory last used on that drive, which the move to D:
    // has not changed.
    ChangeDirectory("C:");
    EXPECT_EQ(CurrentDirectory(), "C:\\BBS");
    // The environment belongs to the process, so the setting must not last into a test that runs
    // after this one.
    SetEnvironment("KVO_DRIVE_D", "");
}

TEST_F(Files, FailuresHaveTheirDosNumbersAndChangeNothing) {
    Write("DIR/OLD", "kept");
    const auto before = Snapshot();
    // A missing file counts as FileNotFound only if its directory exists; otherwise it is
    // PathNotFound, even for the device NUL. CreateNew must find OLD although the case differs.
    for (const auto& [path, mode, code] : std::vector<std::tuple<std::string, OpenMode, DosErrorCode>>{
             {"DIR\\NONE", OpenMode::Read, DosErrorCode::FileNotFound},
             {"DIR\\NONE", OpenMode::Update, DosErrorCode::FileNotFound},
             {"NODIR\\OLD", OpenMode::Read, DosErrorCode::PathNotFound},
             {"NODIR\\NUL", OpenMode::Create, DosErrorCode::PathNotFound},
             {"Q:\\OLD", OpenMode::Create, DosErrorCode::PathNotFound},
             {">X", OpenMode::Create, DosErrorCode::PathNotFound},
             {"DIR", OpenMode::Read, DosErrorCode::AccessDenied},
             {"COM7", OpenMode::Create, DosErrorCode::AccessDenied},
             {"dir\\old", OpenMode::CreateNew, DosErrorCode::FileExists},
         }) {
        EXPECT_THAT([&] { File(path, mode); },
                    testing::Throws<DosError>(testing::Property(&DosError::Code, code)))
            << path;
    }
    // NUL remains a device with a directory and an extension around it, so the text vanishes and
    // no file appears.
    WriteWholeFile("DIR\\nul.txt", "gone");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Files, WildcardsFindWhatDosWould) {
    // Besides ordinary names there are a hidden file, a file in a subdirectory and a name with a
    // backslash, and FindFiles must pass over all three.
    for (const char* name : {"A.TXT", "ab.txt", "README", ".hidden", "SUB/X", "odd\\name"}) Write(name, "");
    EXPECT_THAT(FindFiles("*.*"), ElementsAre("A.TXT", "README", "ab.txt"));
    // Results keep the directory as the pattern has it and come in byte order, capitals first.
    EXPECT_THAT(FindFiles("C:\\A?.T*"), ElementsAre("C:\\A.TXT", "C:\\ab.txt"));
    // A question mark may also match nothing, so a name without an extension fits. The pattern
    // "*." accepts only such names.
    EXPECT_THAT(FindFiles("README.???"), ElementsAre("README"));
    EXPECT_THAT(FindFiles("*."), ElementsAre("README"));
    EXPECT_EQ(FindEntries("*.*").size(), 5);
    EXPECT_TRUE(FindFiles("Q:\\*.*").empty());
}

TEST_F(Files, TextEndsAtItsMarkAndAppendingReplacesTheMark) {
    // Lines may end with or without a carriage return, and the first \x1A ends the text although
    // more bytes follow.
    Write("T", "first line\r\nbare\n\r\nlast\x1A  \x1A");
    auto reader = TextReader::TryOpen("T");
    // A limit of 5 cuts "first line" to "first". The rest of that line is dropped and doesn't come
    // back as the next one.
    for (const char* line : {"first", "bare", "", "last"}) EXPECT_EQ(reader->ReadLine(5), line);
    EXPECT_EQ(reader->ReadLine(), std::nullopt);

    // Writing starts at the first mark, which also removes the bytes after it. The temporary
    // writer is destroyed at the end of the statement, so the file is complete when it is read.
    TextWriter("T", OpenMode::Append).WriteLine("!");
    EXPECT_EQ(Read("T"), "first line\r\nbare\n\r\nlast!\r\n");
}

TEST_F(Files, AReplacementIsWholeOrAbsent) {
    Write("Data", "old");
    // The temporary goes away without a Commit, and its draft must go with it.
    ReplacementFile("DATA").Draft().Write("abandoned");
    EXPECT_THAT(Snapshot(), ElementsAre(testing::Pair("Data", "old")));

    ReplacementFile replacement("DATA");
    replacement.Draft().Write("new");
    // Until Commit a reader still finds the old content.
    EXPECT_EQ(Read("Data"), "old");
    replacement.Commit();
    EXPECT_THAT(Snapshot(), ElementsAre(testing::Pair("Data", "new")));
}

TEST_F(Files, ARegionLockExcludesAnotherProcess) {
    Write("SHARED", std::string(100, 'x'));
    const auto another_process_gets = [](int64_t offset) {
        const pid_t child = fork();
        // The child opens the file for itself and reports through its exit code. It leaves by
        // _exit so that it doesn't run the test program's exit handlers or write its buffered
        // output a second time.
        if (child == 0) _exit(RegionLock(File("SHARED", OpenMode::Update), offset, 10).Held() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return status == 0;
    };
    const File file("SHARED", OpenMode::Update);
    {
        const RegionLock lock(file, 20, 10);
        ASSERT_TRUE(lock.Held());
        // The lock covers bytes 20 to 29. A region from 30 only touches it, while one from 25
        // overlaps it by five bytes.
        EXPECT_TRUE(another_process_gets(30));
        EXPECT_FALSE(another_process_gets(25));
    }
    EXPECT_TRUE(another_process_gets(25));
}

}  // namespace
}  // namespace kvo::test
