/*
 * Feeds keystrokes to the line editor over the caller's line and compares the text it returns with
 * what the local screen shows. The keys are typed before the editor is called and wait on the line
 * until it reads them.
 */
#include "engine/line_editor.h"

#include <gmock/gmock.h>

#include "harness/own_session.h"
#include "runtime/session.h"

namespace kvo::test {
namespace {

struct LineEditor : testing::Test, OwnSession {};

TEST_F(LineEditor, EachKindOfField) {
    struct Case {
        LineEditFlags Flags;
        std::string Keys;
        std::string Text;
        std::string Shown;
    };
    // Ctrl-P followed by a fitting key enters a code that counts as one character: in the colour
    // case "\x10" "5\b" leaves nothing behind, and "\x10x" enters nothing. The second case ends
    // with Ctrl-N instead of Enter and loses C and D to the limit of 12.
    for (const Case& each : std::vector<Case>{
             {{},
              "abX\x7F\a\x10"
              "c\r",
              "abc",
              "abc"},
             {{},
              "gone\x18"
              "0123456789ABCD\x0E",
              "0123456789AB",
              "0123456789AB"},
             {{.UpperCase = true, .Secret = true}, "ab\r", "AB", "**"},
             {{.DateField = true}, "13\b2x0196\r", "12/01/96", "12/01/96"},
             {{.PhoneField = true}, "5551234567\r", "555-123-4567", "555-123-4567"},
             {{.DigitsOnly = true}, "a1b2\r", "12", "12"},
             {{.CapitaliseWords = true}, "o'BRIEN jr\r", "O'Brien Jr", "O'Brien Jr"},
             {{.ColourCodes = true},
              "a\x10"
              "4b\x10"
              "5\b\x10x\r",
              "a\0034b",
              "ab"},
             {{.MacroCodes = true},
              "sz \x10p\b\x10"
              "f\r",
              "sz \5",
              "sz [Filename]"},
             {{.Default = "old"}, "\r", "old", "old"},
         }) {
        // One session serves the whole table, so the window is cleared to put each field on row 1.
        ClearWindow();
        Type(each.Keys);
        EXPECT_EQ(InputLine(12, each.Flags), each.Text);
        EXPECT_EQ(LocalRow(1), each.Shown);
    }
}

TEST_F(LineEditor, ALoneBlankOffersToClearTheText) {
    std::string text = "old";
    // Three edits share these keys: "\r" keeps the text, " \rn" declines to clear it, and " \ry"
    // clears it and so reports a change.
    Type("\r \rn \ry");
    EXPECT_FALSE(EditString(text, 12, {}));
    EXPECT_FALSE(EditString(text, 12, {}));
    EXPECT_TRUE(EditString(text, 12, {}));
    EXPECT_EQ(text, "");
    EXPECT_EQ(LocalRow(4), "Set TO NULL STRINGNo");
}

}  // namespace
}  // namespace kvo::test
