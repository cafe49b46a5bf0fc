#include <gmock/gmock.h>

#include "harness/call.h"
#include "tools/install_files.h"

namespace kvo::test {
namespace {

using testing::HasSubstr;

struct Install : testing::Test, ScratchDrive {
    Install() {
        for (const Module& module : kModules) {
            Write("SETUP/" + std::string(module.Name) + ".EXE", module.Name);
        }
        fs::create_directory(Path("bbs"));
    }
    Outcome Run(std::string_view answers) {
        return RunToEnd(*this, {BuiltFile("bin/INSTALL.EXE")}, answers, "SETUP");
    }
};

TEST_F(Install, AtATerminalItLaysOutEveryDoor) {
    Write("bbs/KVOSTD/KVOSTD.CFG", "the sysop's own");
    Write("SETUP/NULL", "");
    Call call(
        {.Arguments = {BuiltFile("bin/INSTALL.EXE")}, .Directory = Path("SETUP"), .Variables = Variables});
    call.SysopSees("key to exit.").SysopTypes("c").SysopSees("Ect:  C:\\BBS").SysopTypes("c:\\bbs\r");
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_TRUE(
        call.Console.Shows("Install is completed, please refer to the doc's on\nsetting up the KVO menus'"));

    const std::string head =
        "% Selkor Software KVOSUITE\r\n%\r\nHELLO_STRING Hello \x15J,\r\nLINE_STYLE 1\r\nSCROLL_LINES 1\r\n";
    EXPECT_EQ(Read("bbs/KVOSTD/KVOSTD.CFG"), head + "% --- END CONFIG FILE ---");
    EXPECT_EQ(Read("bbs/KVOBLD/KVOBLD.CFG"),
              head + "USE_PAUSE\r\n%To cancel pause - comment it out with a %\r\n% --- END CONFIG FILE ---");
    EXPECT_EQ(Read("bbs/KVONTD.BAT"),
              "@ ECHO OFF\r\nCLS\r\nCD C:\\BBS\\KVONTD\r\nKVONTD /PC:\\BBS /OA\r\nCD C:\\BBS\r\nEXIT");
    EXPECT_EQ(Read("bbs/KVOBDD/KVOBDD.EXE"), "KVOBDD");
    EXPECT_EQ(Lines("bbs/KVOFTD/DIZEXT.BAT").size(), 35);
    EXPECT_EQ(Lines("bbs/KVOFTD/DIZEXT.BAT")[32], "zoo -extract %1%2.%3 %4 %5");
    EXPECT_FALSE(Has("bbs/KVOFDD/DIZEXT.BAT"));
    EXPECT_FALSE(Has("SETUP/NULL"));
}

TEST_F(Install, AMissingProgramIsReportedAtTheEnd) {
    fs::remove(Path("SETUP/KVOBDD.EXE"));
    const Outcome outcome = Run("C\nC:\\BBS\n");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Output, HasSubstr("ERROR: module C:\\BBS\\KVOBDD\\KVOBDD.EXE not found"));
    EXPECT_THAT(outcome.Output, HasSubstr("KVOSTD.EXE\nDue to an ERROR, install is not complete"));
}

TEST_F(Install, FailsWithoutItsExtractorBatchFile) {
    Write("bbs/KVOFTD/DIZEXT.BAT/X", "in the way");
    const Outcome outcome = Run("C\nC:\\BBS\n");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Output, HasSubstr("Error, cannot install the modules for KVOSUITE"));
}

TEST_F(Install, RefusalsEndWithCodeOne) {
    const std::string too_long(53, 'L');
    for (const std::string& directory : {too_long, std::string("A B")}) fs::create_directory(Path(directory));
    Write("FILE/KVOBCD", "in the way");
    for (const auto& [answers, text] : std::vector<std::pair<std::string, std::string>>{
             {"x", "Aborting the install program .... "},
             {"", "Aborting"},
             {"C", "Aborting"},
             {"CC:\\NONE\n", "Error, cannot change to that directory.  Please check\nyour entry: C:\\NONE\n"},
             {"C\\bbs\n", "cannot change"},
             {"CC:\\A B\n", "cannot change"},
             {"CC:..\\BBS\n", "cannot change"},
             {"CC:\\BBS>X\n", "cannot change"},
             {"CC:\\" + too_long + '\n', "cannot change"},
             {"CC:\\FILE\n", "Error, cannot install the modules for KVOSUITE\nPlease check your drive."},
         }) {
        const Outcome outcome = Run(answers);
        EXPECT_EQ(outcome.ExitCode, 1) << answers;
        EXPECT_THAT(outcome.Output, HasSubstr(text)) << answers;
    }
    EXPECT_TRUE(fs::is_empty(Path("bbs")));
    EXPECT_EQ(Read("FILE/KVOBCD"), "in the way");
}

}  // namespace
}  // namespace kvo::test
