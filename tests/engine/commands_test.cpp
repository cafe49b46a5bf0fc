/*
 * Pins down how the engine builds commands for outside programs, reads a door's switches and puts
 * back what a window covered. The OwnSession base resets the global Session, Engine and Screen for
 * each test, so a test may change them and then compare strings or screen rows.
 */
#include <gmock/gmock.h>

#include "engine/command_line.h"
#include "engine/engine_state.h"
#include "engine/outside_programs.h"
#include "engine/protocol_command.h"
#include "engine/screen_region.h"
#include "harness/own_session.h"
#include "runtime/halt.h"
#include "runtime/session.h"

namespace kvo::test {
namespace {

struct Commands : testing::Test, OwnSession {
    // Both directories end in a backslash that expansion drops, so "\4\\\5" gives C:\DOWN\A.ZIP
    // with a single one between them.
    MacroValues Values{.UploadDir = "C:\\UP\\", .Directory = "C:\\DOWN\\", .FileNames = {"A.ZIP"}};
};

TEST_F(Commands, MacrosStandForTheSession) {
    EXPECT_EQ(ExpandProtocolCommand("p \1 \2 \t \3 \4\\\5 \6 \7 \n \v \b", Values),
              "p 1 19200 9600 C:\\UP C:\\DOWN\\A.ZIP C:\\BBS C:\\BBS\\DATA JANE CALLER \b");
    EXPECT_EQ(ExpandLogFileName("\7\\\1\3", Values), "C:\\BBS\\DATA\\\1C:\\UP");
    Session.Call.LockedBaud = 0;
    Values.UploadDir = "\5\1\\";
    // Without a locked rate \2 becomes 38400, although Baud is 9600. The \5 and \1 that came in
    // with the directory are not expanded in their turn.
    EXPECT_EQ(ExpandProtocolCommand("p \2 \3", Values), "p 38400 \5\1 A.ZIP");
}

TEST_F(Commands, ACallersNameCannotSteerThem) {
    // A dot stays behind a letter, as in "J.", but becomes an underscore behind another dot. A
    // missing last name becomes "." so that the word is not empty.
    for (const auto& [name, words] : std::vector<std::pair<std::string, std::string>>{
             {"A >..\\STATUS.DAT", "A|____STATUS.DAT"},
             {"J. O'BRIEN-LEE JR.", "J.|O'BRIEN-LEE JR."},
             {"-RF A..\5%1", "_RF|A.___1"},
             {"CHER", "CHER|."},
         }) {
        Session.User.Name = name;
        EXPECT_EQ(ExpandProtocolCommand("\n|\v", {}), words);
    }
}

TEST_F(Commands, FileNamesAreNeverOptionsAndNeverCut) {
    Values.FileNames = {"-A", "-B"};
    // A bare \5 stands for both names, with "./" before the dash; after a path it stands for the
    // first name alone.
    EXPECT_EQ(ExpandProtocolCommand("p \5 + \4\\\5", Values), "p ./-A ./-B + C:\\DOWN\\-A");
    // "p " and 158 characters make 160, which still fits; "pp " makes 161, and the whole command
    // is refused.
    Values.FileNames = {std::string(158, 'x')};
    EXPECT_NE(ExpandProtocolCommand("p \5", Values), std::nullopt);
    EXPECT_EQ(ExpandProtocolCommand("pp \5", Values), std::nullopt);
}

TEST_F(Commands, OneRedirectionOfEachKindIsTaken) {
    std::string command = "p a > NUL <IN >two";
    EXPECT_EQ(TakeRedirectTarget(command, '>'), "NUL");
    EXPECT_EQ(TakeRedirectTarget(command, '<'), "IN");
    EXPECT_EQ(TakeRedirectTarget(command, '<'), std::nullopt);
    EXPECT_EQ(command, "p a   >two");
}

TEST_F(Commands, ADoorsSwitches) {
    // The later /P wins, trimmed and in capitals; the group is cut to three characters; the bare
    // /O does not undo /OGX.
    const std::vector<std::string> words{"/PC:\\ONE", " -pc:\\bbs\\\\ ", "g1234", "/OGX", "/", "/Q", "/O"};
    ParseCommandLine("DOOR", {}, words);
    EXPECT_EQ(std::tie(Engine.BbsPath, Engine.GroupConfigNumber, Engine.OptionLetter),
              std::tuple("C:\\BBS", "123", 'A'));
    ParseCommandLine("DOOR", {.ShowO = true}, words);
    EXPECT_EQ(Engine.OptionLetter, 'G');
    EXPECT_THROW(ParseCommandLine("door", {.ShowG = true}, {}), Halt);
    EXPECT_EQ(LocalRow(1), "Usage: DOOR /P<bbspath> /G<grpcfgnum>");
}

TEST_F(Commands, AFramedWindowGivesItsPlaceBack) {
    WriteLocal("abcdef\r\nghijkl");
    const ScreenSaveBuffer saved = OpenFramedWindow({2, 1, 5, 3}, kWhite, 2);
    WriteLocal("x");
    // The literal is split after \xBB because the f that follows would be read as another hex
    // digit.
    EXPECT_EQ(LocalRow(1) + LocalRow(2),
              "a\xC9\xCD\xCD\xBB"
              "fg\xBAx \xBAl");
    RestoreScreenRegion(saved);
    EXPECT_EQ(LocalRow(1) + LocalRow(2) + LocalRow(3), "abcdefghijkl");
}

}  // namespace
}  // namespace kvo::test
