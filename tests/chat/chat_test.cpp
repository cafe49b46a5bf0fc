/*
 * Plays both sides of the split screen chat, the sysop at the console and the caller at a
 * terminal, and compares what they see. A test sets up the board, the clock and Config first, then
 * starts the door and enters the chat, mostly through Open(). FromSysop() and FromCaller() type
 * keys and wait until the door has dealt with them; only then are the rows worth reading. The Chat
 * tests run once for each layout, so they find the windows by SysopRow() and CallerRow().
 */
#include <gmock/gmock.h>

#include <random>

#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kMiddleRow = 13;

struct Chat : testing::TestWithParam<bool>, TestBoard {
    Chat() {
        if (GetParam()) Config = "SYSOP_BOTTOM\r\n";
        SetClock("2026-12-26 21:05:00");
    }

    // The border rows of the two parties' windows.
    static int SysopRow() { return GetParam() ? 14 : 2; }
    static int CallerRow() { return GetParam() ? 2 : 14; }

    // Ctrl-F10 comes while a date is half typed: the 12 has become 12/. Tests that leave the chat
    // look for this prompt again.
    void Open() {
        call.emplace(*this, "KVONDD").Answer("(mm/dd/yy): ", "12").Expect("12/").SysopTypes(kCtrlF10);
        call->SysopSees("CTRL-O = Toggle SysOp Help").Expect("CTRL-U = Toggle User Help");
    }

    // The bell rings when everything before it has been done, and the screens follow at once.
    void Settle(bool sysop) {
        // Counted before the bell is typed; later, the ring might already be in the count and the
        // wait would not end.
        const auto rung = call->Console.Bells();
        (sysop ? call->SysopTypes("\a") : call->Type("\a")).Expect("\a").Until([&] {
            return call->Console.Bells() > rung;
        });
    }
    void FromSysop(std::string_view keys) {
        call->SysopTypes(keys);
        Settle(true);
    }
    void FromCaller(std::string_view keys) {
        call->Type(keys);
        Settle(false);
    }

    // Reads the rows under a border from the caller's screen, once the console is known to show
    // the same.
    std::vector<std::string> Window(int border_row, int rows) {
        ExpectSameScreens();
        return call->Screen.Rows(border_row + 1, border_row + rows);
    }
    void ExpectSameScreens(bool sysop_help = false, bool user_help = false) {
        for (int row = 1; row <= 24; ++row) {
            // A help box may cover its border row and the nine below: rows 2 to 11, or 14 to 23.
            // The middle row is skipped as well, since it names a different help key on each side.
            const auto under_box = [&](int border_row) { return row >= border_row && row <= border_row + 9; };
            if (row == kMiddleRow || (sysop_help && under_box(SysopRow())) ||
                (user_help && under_box(CallerRow())))
                continue;
            ASSERT_EQ(call->Screen.ColouredRow(row), call->Console.ColouredRow(row)) << "row " << row;
        }
    }

    void TypeAtRandom();

    // Empty at first, so that the board can be set up before the door starts.
    std::optional<Call> call;
};
INSTANTIATE_TEST_SUITE_P(Layout, Chat, testing::Bool(),
                         [](const auto& each) { return each.param ? "SysopBottom" : "SysopTop"; });

TEST_P(Chat, HasItsFrameInFourStyles) {
    const std::vector<std::array<std::string, 7>> styles{{"╔", "╗", "╡", "╞", "═", "╚", "╝"},
                                                         {"╒", "╕", "╡", "╞", "═", "╘", "╛"},
                                                         {"╓", "╖", "┤", "├", "─", "╙", "╜"},
                                                         {"┌", "┐", "┤", "├", "─", "└", "┘"}};
    LayOut();
    int style = 0;
    for (const auto& [left, right, before, after, fill, bottom_left, bottom_right] : styles) {
        // The counter is raised before use, so the table's rows are LINE_STYLE 1 to 4.
        Write("BBS/DOOR/KVONDD.CFG",
              Config + "LINE_STYLE " + FormatLongInt(++style) + "\r\nHELLO_STRING Hello \x15J,");
        Open();
        FromSysop("");
        EXPECT_THAT(Window(SysopRow(), 2), ElementsAre(" Hello Jane Caller,", ""));
        const Terminal& screen = call->Screen;
        EXPECT_EQ(screen.Row(1),
                  " K.V.O. Split Screen Chat v1.1 Beta                             Selkor Software");
        EXPECT_EQ(screen.Row(SysopRow()),
                  left + Repeat(fill, 32) + before + " Sam Sysop " + after + Repeat(fill, 33) + right);
        EXPECT_THAT(screen.ColouredRow(CallerRow()),
                    HasSubstr(before + "{0} {15}Jane{0} {15}Caller{0} {9}" + after));
        EXPECT_EQ(screen.Row(24), bottom_left + Repeat(fill, 78) + bottom_right);
        EXPECT_EQ(screen.Row(kMiddleRow),
                  " 09:05 pm                  CTRL-U = Toggle User Help                      00:00");
    }
}

TEST_P(Chat, AsksOnlyTheSysopWhichSysopIsOn) {
    Config += "SYSOP_NAMES\r\nSYSOP_NAMES ann helper\r\n";
    call.emplace(*this, "KVONDD").Expect("(mm/dd/yy): ").SysopTypes(kCtrlF10).SysopSees("Which SysOp:");
    EXPECT_THAT(call->Console.Rows(9, 15),
                ElementsAre("                          K.V.O. Split Screen Chat",
                            "                  ╔══════════╡ SysOp Selection ╞══════════╗", "",
                            "                   A. Sam Sysop", "                   C. Ann Helper", "",
                            "                  ╚══════════╡ Which SysOp:    ╞══════════╝"));
    // The empty SYSOP_NAMES line uses up the letter B, so b picks nobody and c picks Ann Helper.
    // The caller's A must neither choose nor turn up in the window later.
    call->Type("A").SysopTypes("bc").Expect(" Ann Helper ");
    FromCaller("");
    EXPECT_THAT(Window(CallerRow(), 1), ElementsAre(""));
    EXPECT_FALSE(call->WasSent("Which"));
}

TEST_P(Chat, EachEditingKeyActsOnItsOwnersWindow) {
    Open();
    // Each step goes on from the rows that the one before it left.
    for (const auto& [keys, rows] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"one twoo", {" one twoo", ""}},
             {"\x7F", {" one two", ""}},
             {"\t|", {" one two  |", ""}},
             {"\x17\x17", {" one two", ""}},
             {"\x17\rnext", {" one", " next"}},
             {"\x13", {" one", " next"}},
             {"\x18", {" one", ""}},
             {"\x12"
              "anew",
              {" anew", ""}},
         }) {
        FromSysop(keys);
        FromCaller(keys);
        EXPECT_EQ(Window(SysopRow(), 2), rows) << keys;
        EXPECT_EQ(Window(CallerRow(), 2), rows) << keys;
    }
    // Ctrl-R above left the other party's text alone, but the caller's Ctrl-B empties the sysop's
    // window.
    FromCaller("\x02");
    EXPECT_THAT(Window(SysopRow(), 1), ElementsAre(""));
}

TEST_P(Chat, WrapsByWhatIsVisibleAndScrolls) {
    Config += "SCROLL_LINES 3\r\n";
    Open();
    const std::string start(39, 'a');
    const std::string word(38, 'b');
    // Colour codes take no column, so 39 letters, a blank and 38 letters fill 78. The c is one too
    // many and takes its word to the next row, where the backspaces remove the c and one b before
    // the d. The literals are split because a hex escape would swallow the digit after it.
    FromCaller(
        "\x10"
        "2\x10"
        "4" +
        start + ' ' +
        "\x10"
        "8" +
        word + "c\b\bd");
    EXPECT_THAT(Window(CallerRow(), 2), ElementsAre(' ' + start, ' ' + word.substr(1) + 'd'));
    EXPECT_EQ(call->Screen.AttrAt({2, CallerRow() + 1}), 0x0A);
    EXPECT_EQ(call->Screen.AttrAt({2, CallerRow() + 2}), 0x0C);

    // This last word has 39 letters, one more than the word that moved above, and it stays: only
    // the ! goes down.
    FromSysop(word + ' ' + start + "!\r3\r4\r5\r6\r7\r8\r");
    EXPECT_THAT(Window(SysopRow(), 2), ElementsAre(' ' + word + ' ' + start, " !"));
    // The 9 stands on the ninth and last row, so Enter scrolls by three: the long line, the ! and
    // the 3 leave, 4 to 9 move up to rows 1 to 6, and 10 follows on row 7.
    FromSysop("9\r10");
    EXPECT_THAT(Window(SysopRow(), 9), ElementsAre(" 4", " 5", " 6", " 7", " 8", " 9", " 10", "", ""));
}

TEST_P(Chat, AHelpBoxIsItsOwnersAlone) {
    Open();
    // Each party first tries the other's help key, which does nothing, and then its own. Text
    // typed while the own box is open is dropped, and the caller's Ctrl-B must leave both texts
    // standing here.
    FromSysop(
        "under\x15\x0F"
        "blocked\r");
    FromCaller(
        "over\x0F\x02\x15"
        "blocked");
    EXPECT_THAT(call->Console.Row(SysopRow()), HasSubstr("╡ SysOp Help ╞"));
    EXPECT_EQ(call->Console.Row(SysopRow() + 4),
              "   CTRL-G = Bell           CTRL-P+# = (0123456789)   CTRL-X = Erase Line");
    // A box hides its owner's text on the owner's screen, so each text is read from the other one.
    EXPECT_EQ(call->Console.Row(CallerRow() + 1), " over");
    EXPECT_THAT(call->Screen.Row(CallerRow()), HasSubstr("╡ User Help ╞"));
    EXPECT_THAT(call->Screen.ColouredRow(CallerRow() + 3),
                HasSubstr("(0{7}1{14}2{3}3{10}4{11}5{31}6{5}7{12}8{9}9{15})"));
    EXPECT_EQ(call->Screen.Row(SysopRow() + 1), " under");
    FromSysop("\x0F");
    FromCaller("\x15");
    EXPECT_THAT(Window(SysopRow(), 2), ElementsAre(" under", ""));
}

void Chat::TypeAtRandom() {
    Config +=
        "HELLO_STRING \x03"
        "2Hello \x03"
        "6there\r\nSCROLL_LINES 2\r\n";
    Status.UserChatColor = 0x2F;
    Open();
    const std::vector<std::string> keys{"word ",
                                        "longer words ",
                                        "x",
                                        Repeat("wide", 9),
                                        "\r",
                                        "\r",
                                        "\b",
                                        "\b\b\b",
                                        "\t",
                                        "\x17",
                                        "\x18",
                                        "\x10"
                                        "2",
                                        "\x10"
                                        "6",
                                        "\x10"
                                        "6\b",
                                        "\x10x",
                                        Repeat("\x10"
                                               "3y",
                                               20),
                                        "\x13",
                                        "\x0F",
                                        "\x15",
                                        "\x01\x03\x0C\x14"};
    // Fixed seeds give the same keys in each run, so a failing step can be found again.
    std::mt19937 random(GetParam() ? 1 : 2);
    bool sysop_help = false;
    bool user_help = false;
    for (int step = 0; step < 700 && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + FormatLongInt(step));
        std::string key = keys[random() % keys.size()];
        if (random() % 100 == 0) key = random() % 2 == 0 ? "\x02" : "\x12";
        if (random() % 2 == 0) {
            // Only the owner's key moves the flag; from the other side it must open nothing.
            sysop_help ^= key == "\x0F";
            FromSysop(key);
        } else {
            user_help ^= key == "\x15";
            FromCaller(key);
        }
        if (step % 50 == 0) SetClock("2026-12-26 21:" + FormatTwoDigits(6 + step / 50) + ":00");
        ExpectSameScreens(sysop_help, user_help);
    }
}

TEST_P(Chat, TheScreensStayAlikeWhateverIsTyped) {
    TypeAtRandom();
}

TEST_P(Chat, TheScreensStayAlikeWithoutColourToo) {
    Caller().Options.Set(UserOption::Colour, false);
    Caller().ColorTable[1] = 0x70;
    TypeAtRandom();
}

TEST_P(Chat, OnlyTheLineThatEndedIsACommand) {
    Write("NOTE", "A note for \x15U\r\n");
    Open();
    // The caller's line is now a bare @ that has not been ended. The sysop's Enter comes next and
    // must not carry it out.
    FromCaller("@x\b");
    FromSysop("\r//TYPE C:\\NOTEx\b");
    // Now the sysop's //TYPE is the open line. Neither the caller's Enter nor the caller's own
    // //type may show the note.
    FromCaller("\x18//type C:\\NOTE\r");
    call->Type("//beep\r").Expect("\a").Expect("\a");
    EXPECT_FALSE(call->WasSent("A note"));

    call->SysopTypes("\r")
        .Expect("A note for Jane")
        .Expect("[PAUSE]")
        .SysopTypes(kCtrlF10)
        .SysopTypes(" ")
        .Expect("CTRL-U");
    FromCaller("@\x01");
    // From the sysop, @ and Enter are plain text, and the chat goes on.
    call->SysopTypes("@\rk").Expect("k");
    FromSysop("");
    EXPECT_THAT(Window(SysopRow(), 2), ElementsAre(" @", " k"));
    EXPECT_THAT(Window(CallerRow(), 2), ElementsAre(" @", ""));
}

TEST_P(Chat, AnAtSignEndsItAndThePromptAndTheTimeComeBack) {
    Drop.TimeAllowed = 300;
    SetClock("2026-12-26 23:58:00");
    Open();
    SetClock("2026-12-27 00:05:00");
    // The chat began at 23:58, so the count must reach 00:07 across midnight.
    call->Expect("12:05 am").Expect("00:07");
    FromCaller(
        "\x10"
        "6");
    call->Type("\x18@\r").Expect("@").AwaitSleep();
    SetClock("2026-12-27 00:05:05");
    // The prompt returns with the 12/ typed before the chat, and 2626 completes it to 12/26/26.
    call->Expect("(mm/dd/yy): 12/")
        .SysopSees("│      5\n")
        .Type("2626")
        .Expect("26/26")
        .SysopSees("12/26/26");
    EXPECT_EQ(call->Screen.Cursor(), (Position{21, 4}));
    ExpectSameScreens();
    call->Type("\r").Expect("Limiting date set at 12/26/26");
}

TEST_P(Chat, TheHotKeyEndsItAndDropsTheOpenLines) {
    Status.CaptureAtStart = true;
    Config +=
        "HELLO_STRING \x13"
        "D \x13T \x15* \x13%\r\n";
    Status.InfoPercent = 253;
    Open();
    FromSysop("half");
    EXPECT_THAT(Window(SysopRow(), 2), ElementsAre(" 12/26/26 21:05:00 21:05:00 20.0%", " half"));
    call->SysopTypes(kCtrlF10).Expect("(mm/dd/yy): 12/").SysopSees("│ OFF │");
    EXPECT_THAT(Read("BBS/DATA/CHAT.MSG"), testing::EndsWith("=\r\n"));
}

TEST_P(Chat, TheShellIsTheSysopsAndNeedsPermission) {
    Open();
    // Without shellloc.bat, Ctrl-D does nothing even for the sysop. Once the file is there, it
    // still does nothing for the caller.
    FromSysop("kept\x04");
    Write("DOS/shellloc.bat", "");
    FromCaller("\x04");
    EXPECT_FALSE(call->WasSent("Shelled"));
    call->SysopTypes("\x04")
        .Expect("SysOp Shelled To Dos, One Moment...")
        .SysopSees("Type EXIT◄─┘ to return")
        .SysopSees("DOOR>");
    // Only the sysop's keys reach the shell, and the caller's do not show up in the chat
    // afterwards.
    call->Type("ECHO x>CALLER\r").SysopTypes("ECHO x>SYSOP\rEXIT\r").Expect("CTRL-U");
    FromCaller("");
    EXPECT_TRUE(Has("BBS/DOOR/SYSOP"));
    EXPECT_FALSE(Has("BBS/DOOR/CALLER"));
    EXPECT_THAT(Window(SysopRow(), 1), ElementsAre(" kept"));
    EXPECT_THAT(Window(CallerRow(), 1), ElementsAre(""));
}

TEST_P(Chat, IsCapturedUpToTheHangUp) {
    Status.CaptureAtStart = true;
    Config += "HELLO_STRING Not captured\r\n";
    Open();
    FromSysop(
        "one\r\x10"
        "4two\rhalf");
    // At the hang-up the caller's unfinished "four" is captured, but the sysop's "half" is not.
    // The hello text is left out, and the colour code Ctrl-P 4 is stored as Ctrl-C 4.
    FromCaller("three\rfour");
    call->HangUp().Finish();
    EXPECT_THAT(Read("BBS/DATA/CHAT.MSG"),
                testing::EndsWith("=\r\n\r\n[SAM SYSOP]\r\none\r\n\0034two\r\n\r\n[JANE "
                                  "CALLER]\r\nthree\r\nfour\r\n\r\n<HANGUP>\r\n"));
}

// BETA.TXT is queued before the sysop calls for the chat. The refusal ends the door with code 0
// and leaves the queue as it was.
TEST(ChatRefusal, EndsTheDoorButKeepsWhatWasQueued) {
    TestBoard board;
    board.AddMainSection();
    board.Caller().Options.Set(UserOption::Ansi, false);
    Call call(board, "KVOLTD");
    call.Answer("mask: ", "\r").Answer(kPagePrompt, "A1\r").Expect(kPagePrompt).SysopTypes(kCtrlF10);
    call.SysopSees("must have ANSI enabled for KVOSSC to function properly\n\nPress any key to continue...");
    EXPECT_EQ(call.SysopTypes(" ").Finish(), 0);
    EXPECT_THAT(board.QueuedNames(), ElementsAre("BETA.TXT"));
}

}  // namespace
}  // namespace kvo::test
