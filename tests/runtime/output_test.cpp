/*
 * Checks what the output routines send to the caller: colour changes, codes inside texts, page
 * pauses, wrapping and the keys that interrupt a display. Tests set options in the global Session,
 * produce some output and compare it with Sent. Sent also clears what it returns, so a check sees
 * only the output since the one before it.
 */
#include "runtime/output.h"

#include <gmock/gmock.h>

#include "harness/own_session.h"
#include "runtime/paged_display.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

struct Output : testing::Test, OwnSession {
    // Kept across the calls within a test, as wrapped text can continue from one call to the next.
    DisplayFlags Flags;

    static void WithoutAnsi() { Session.User.Options.Set(UserOption::Ansi, false); }
    std::string Wrapped(const std::string& text) {
        DisplayWrappedLine(text, Flags);
        return Sent();
    }
};

TEST_F(Output, AChangeOfColourSendsOnlyWhatDiffers) {
    // Bold and blink are only ever turned off by a full reset, so 0x8F to 0x0B starts with 0 and
    // names the colour again. Where neither is lost there is no reset: 0x07 to 0x1F sends just the
    // background and bold. Bold and blink are repeated whenever the new colour has them and
    // something changes.
    for (const auto& [from, to, sequence] : std::vector<std::tuple<Attribute, Attribute, std::string>>{
             {0x07, 0x1F, "\x1B[44;1m"},
             {0x1F, 0x1E, "\x1B[33;1m"},
             {0x1F, 0x0E, "\x1B[33;40;1m"},
             {0x0F, 0x07, "\x1B[0m"},
             {0x8F, 0x0B, "\x1B[0;36;1m"},
             {0x07, 0x8F, "\x1B[5;1m"},
             {0x0F, 0x02, "\x1B[0;32m"},
             {0x8F, 0x8E, "\x1B[33;5;1m"},
             {0x8F, 0x0F, "\x1B[0;1m"},
             {0x0F, 0x0F, ""},
         }) {
        Session.CurAttr = from;
        SetTextAttr(to);
        EXPECT_EQ(Sent(), sequence);
        EXPECT_EQ(Screen.Attr, to);
    }
    // AttrToAnsi doesn't know the colour before, so its sequences begin with a reset.
    EXPECT_EQ(AttrToAnsi(0x1F) + AttrToAnsi(0x8E), "\x1B[0;44;1m\x1B[0;33;5;1m");
    SetForeground(15);
    SetBackground(1);
    // 129 is 128 for blink plus 1 for blue. With the blue background, 0x10, that makes 0x91.
    SetForeground(129);
    EXPECT_EQ(Sent(), "\x1B[0;1;37m\x1B[44m\x1B[0;5;34m");
    EXPECT_EQ(Session.CurAttr, 0x91);
}

TEST_F(Output, ColourCodesFollowTheCallersOptions) {
    // The byte \003 and the character after it vanish from the text, even when that character
    // picks no colour, like the x. At the end of a line the reset goes between \r and \n.
    const std::string text = "\0032a\003xb\003\004c\001\r\nd\003";
    Print(text);
    EXPECT_EQ(Sent(), "\x1B[33;1mab\x1B[32;1mc\r\x1B[0m\nd");
    // With ANSI but no colour, bold is all that remains of the codes, and SetColors sends nothing.
    Session.User.Options.Set(UserOption::Colour, false);
    Print(text);
    SetColors(kWhiteOnBlue);
    EXPECT_EQ(Sent(), "\x1B[1mabc\r\x1B[0m\nd");
    WithoutAnsi();
    Print(text);
    ShowInputField(12);
    EXPECT_EQ(Sent(), "abc\r\nd");
    EXPECT_EQ(LocalRow(1), "abc");
}

TEST_F(Output, TextsAreCutAt160AndStopWithTheDoor) {
    // With its line end the text has 161 characters, so the cut at 160 takes away the \n.
    PrintLn(std::string(159, 'x'));
    EXPECT_EQ(Sent(), std::string(159, 'x') + '\r');
    Session.ExitRequested = true;
    PrintLn("unheard");
    // A single character still goes out after the exit request, unlike a text.
    PutChar('!');
    EXPECT_EQ(Sent(), "!");
}

TEST_F(Output, APauseNeedsAFullPageTheDoorAndTheCaller) {
    WithoutAnsi();
    Session.User.ScreenLength = 3;
    // Two lines would fill a page of three, but PausePaging is still off.
    Print("a\nb\n");
    EXPECT_EQ(Sent(), "a\nb\n");
    Session.PausePaging = true;
    Type("x");
    // The form feed starts the count again, so the pause comes after b and c and not one line
    // sooner. The key x answers it, and seven backspace triples wipe the seven characters of
    // [PAUSE].
    Print("a\n\fb\nc\nd");
    EXPECT_EQ(Sent(), "a\n\fb\nc\n[PAUSE]" + Repeat("\b \b", 7) + 'd');
    Session.User.Options.Set(UserOption::PagePause, false);
    Print("\n\n");
    EXPECT_EQ(Sent(), "\n\n");
}

TEST_F(Output, WrapsAndCentres) {
    WithoutAnsi();
    Session.User.ScreenWidth = 20;
    // A line holds one character less than the width, here 19. Colour codes don't count towards
    // it, so the third text just fits. A word too long for the rest of the line is split only if
    // it wouldn't fit on a line of its own, and "mid" gets (19 - 3) / 2 = 8 blanks.
    for (const auto& [text, shown] : std::vector<std::pair<std::string, std::string>>{
             {"", "\r\n"},
             {"one two three four five", "one two three four\r\nfive\r\n"},
             {"a \0031b\0032c\0033defghijklmnopqr", "a bcdefghijklmnopqr\r\n"},
             {"short unbreakablewordhere", "short unbreakablewo\r\nrdhere\r\n"},
             {"~*\0035mid", "        mid\r\n"},
             {"\002far too long to be centred", "far too long to be centred\r\n"},
         }) {
        EXPECT_EQ(Wrapped(text), shown);
    }
    // This text has no line end, so the next call continues the same line: 16 characters are there
    // already, and "together" has to wrap.
    DisplayWrapped("flows on and on", Flags);
    EXPECT_EQ(Wrapped("together"), "flows on and on \r\ntogether\r\n");
    // A width of 1 is too small to use, and lines of 79 characters are sent instead.
    Session.User.ScreenWidth = 1;
    EXPECT_EQ(Wrapped(std::string(100, 'w')), std::string(79, 'w') + "\r\n" + std::string(21, 'w') + "\r\n");
}

TEST_F(Output, KeysStopSkipAndHoldIt) {
    // Space and three control keys stop the text; n and \x0E stop it and also ask for the next
    // section. After p or \x13 the display waits for another key, which is used up: neither the
    // space nor the n that follows has its usual effect.
    for (const auto& [keys, aborted, next] :
         std::vector<std::tuple<std::string, bool, bool>>{{" ", true, false},
                                                          {"\x03", true, false},
                                                          {"\x0B", true, false},
                                                          {"\x18", true, false},
                                                          {"n", true, true},
                                                          {"\x0E", true, true},
                                                          {"p ", false, false},
                                                          {"\x13n", false, false},
                                                          {"x", false, false}}) {
        Type(keys);
        // Flags still holds the result of the row before, so DisplayLine has to set both fields
        // afresh.
        DisplayLine("text", Flags);
        EXPECT_EQ(Sent(), aborted ? "" : "text") << keys;
        EXPECT_EQ(Flags.Aborted, aborted) << keys;
        EXPECT_EQ(Flags.NextSection, next) << keys;
    }
}

TEST_F(Output, AFileMayFlowIntoParagraphs) {
    const ScratchDrive drive;
    drive.Enter();
    // Lines are joined with a blank until one ends in \1, so "one" and "two" share a line and
    // "three" gets its own.
    drive.Write("TEXT", "one\r\ntwo\1\r\nthree\1\r\n");
    Session.PausePromptText = "";
    Session.Status.InactivityMinutes = 0;
    WithoutAnsi();
    DisplayFile("TEXT", TextFlow::Paragraphs);
    EXPECT_THAT(Sent(), testing::StartsWith("\r\none two\r\nthree\r\n\r\n"));
}

}  // namespace
}  // namespace kvo::test
