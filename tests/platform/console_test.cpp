/*
 * Checks both directions of the console: cells of the screen turned into terminal sequences, and
 * key sequences turned into PC key codes. For the first, TerminalPicture produces an update, a
 * Terminal interprets it, and the outcome is compared with Screen cell by cell. Screen is shared
 * by the whole process, so the drawing tests begin by filling it anew.
 */
#include <gmock/gmock.h>

#include "harness/own_session.h"
#include "harness/terminal.h"
#include "platform/code_page.h"
#include "platform/display.h"
#include "platform/keyboard.h"

namespace kvo::test {
namespace {

using namespace std::string_literals;

// An ASSERT leaves this function at the first wrong cell, which avoids thousands of messages, but
// the calling test carries on.
void ExpectSamePicture(const Terminal& terminal, int columns = kScreenColumns, int rows = kScreenRows) {
    for (int y = 1; y <= rows; ++y) {
        for (int x = 1; x <= columns; ++x) {
            ASSERT_EQ(terminal.GlyphAt({x, y}), GlyphOf(CellAt({x, y}).Character)) << x << ',' << y;
            ASSERT_EQ(terminal.AttrAt({x, y}), CellAt({x, y}).Attr) << x << ',' << y;
        }
    }
}

void FillWithEveryByteAndColour() {
    Screen = {};
    // On an 80 by 25 screen i reaches 1999. The characters run through all 256 values more than
    // seven times, and the colours, which change every seventh cell, get to 285 and so cover all
    // 256 too.
    for (int i = 0; i < kScreenColumns * kScreenRows; ++i) {
        CellAt({i % kScreenColumns + 1, i / kScreenColumns + 1}) = {static_cast<char>(i),
                                                                    static_cast<Attribute>(i / 7)};
    }
}

TEST(Console, TheTerminalShowsTheCells) {
    Terminal terminal(Terminal::Kind::Sysop);
    TerminalPicture picture;
    FillWithEveryByteAndColour();
    terminal.Feed(picture.Update(Screen));
    ExpectSamePicture(terminal);
    // Update remembers what it has drawn, so an unchanged screen costs nothing.
    EXPECT_EQ(picture.Update(Screen), "");

    // The window is five columns by two rows. The box fills its second row exactly, so the text
    // after it wraps and scrolls "gone" away. The c then replaces the X, which leaves the cursor
    // in column 10 + 3 = 13 of row 6.
    SetWindow({10, 5, 14, 6});
    ClearWindow();
    WriteLocal(
        "gone\r\n\xC9\xCD\xCD\xCD\xBB"
        "abX\bc");
    // Drawing the bottom right corner must not make the terminal scroll.
    CellAt({80, 25}) = {'\xDB', kYellow};
    const std::string change = picture.Update(Screen);
    terminal.Feed(change);
    ExpectSamePicture(terminal);
    EXPECT_TRUE(terminal.Shows("╔═══╗"));
    EXPECT_EQ(LocalRow(6).substr(9, 5), "abc  ");
    EXPECT_EQ(terminal.Cursor(), (Position{13, 6}));
    EXPECT_LT(change.size(), 100);
}

TEST(Console, ASmallTerminalShowsTheTopLeft) {
    Terminal terminal(Terminal::Kind::Sysop, 40, 10);
    FillWithEveryByteAndColour();
    // Puts the cursor outside the part that is shown, which must not disturb the picture.
    MoveCursor({70, 20});
    terminal.Feed(TerminalPicture(40, 10).Update(Screen));
    ExpectSamePicture(terminal, 40, 10);
}

TEST(Console, KeysArriveAsOnAPc) {
    // No value means that the sequence is incomplete and needs more bytes, as with "\x1B[21;5"
    // before its "~". An empty key means that the input is complete but has no PC code, as with
    // the euro sign. The s suffix keeps the leading zero byte, where a plain literal would end.
    for (const auto& [sent, key] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"a", "a"},
             {"\x03", "\x03"},
             {"é", "\x82"},
             {"€", ""},
             {"\xC3", std::nullopt},
             {"\x1B[15~", "\0\x3F"s},
             {"\x1B[18~", "\0\x41"s},
             {"\x1B[19~", "\0\x42"s},
             {"\x1BOH", "\0\x47"s},
             {"\x1B[21;5~", "\0\x67"s},
             {"\x1B[21;5", std::nullopt},
             {"\x1B[21~", "\0\x03"s},
             {"\0"s, "\0\x03"s},
         }) {
        EXPECT_EQ(DecodeKey(sent), key) << testing::PrintToString(sent);
    }
}

}  // namespace
}  // namespace kvo::test
