/*
 * Checks by tables how file masks are padded and matched, which names pass as plain files, how
 * sizes and descriptions are laid out and how typed file numbers are read. The functions under
 * test are compared by their results alone, without a session or a drive.
 */
#include <gmock/gmock.h>

#include "engine/file_names.h"
#include "engine/listing_display.h"
#include "engine/page_prompt.h"

namespace kvo::test {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

TEST(Masks, TypedMasksArePadded) {
    // A star fills the rest of its part with question marks, so the B in "A*B.Z?" is lost. A short
    // name without a dot is padded with question marks, but one longer than eight characters is
    // cut and gets a blank extension.
    for (const auto& [typed, mask] : Texts{{"", "????????.???"},
                                           {"README", "README??.???"},
                                           {"ABCDEFGHIJ", "ABCDEFGH.   "},
                                           {"A*B.Z?", "A???????.Z? "},
                                           {".TXT", "        .TXT"},
                                           {"A B.C", "A       .C  "},
                                           {"A.B.C", "A       .B.C"}}) {
        EXPECT_EQ(CompleteFileMask(typed), mask) << typed;
    }
    // A question mark also matches a blank, and the name may lack the blanks that end the mask.
    // Case counts, as the next check shows.
    EXPECT_TRUE(MatchFileMask("F???????.Z  ", "FOO     .Z"));
    EXPECT_FALSE(MatchFileMask("????????.ZIP", "FOO     .zip"));
}

TEST(Masks, OnlyPlainNamesAreFiles) {
    for (const char* name : {"FOO     .ZIP", "-X      .ZIP", "A;B$&   .`  ", "A.TAR.GZ", "COM10   .TXT"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
    // A device name is refused in either case and with an extension or padding, while COM10 above
    // is an ordinary name.
    for (const char* name : {"..\\X    .DAT", "A/B", "C:X", "*       .ZIP", "A?", "A>B", "A<B", "A|B", "A\"B",
                             "A\tB", "con     .TXT", "COM1    .   ", "NUL", "..", "        .   ", ""}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(Listing, Sizes) {
    // Sizes from 10k up are rounded to whole k: 84 blocks are 10752 bytes, or 10.5k, shown as 11k.
    // An m is 1000k, so 8000 blocks, 1024000 bytes, make exactly 1m.
    for (const auto& [blocks, text] : std::vector<std::pair<int, std::string>>{{1, "128"},
                                                                               {8, "1k"},
                                                                               {12, "1.5k"},
                                                                               {79, "9.9k"},
                                                                               {80, "10k"},
                                                                               {84, "11k"},
                                                                               {7999, "1000k"},
                                                                               {8000, "1m"},
                                                                               {15700, "2.0m"},
                                                                               {65535, "8.2m"}}) {
        EXPECT_EQ(FormatSize(blocks * kBlockSize), text);
    }
}

TEST(Listing, DescriptionsWrapOnce) {
    // The break comes at a blank within the width, and the blanks there are dropped. Without one
    // the text is cut at ten characters, or one earlier where the cut would part \003 from its
    // colour digit.
    for (const auto& [text, lines] : Texts{{"1234 67890", "1234 67890"},
                                           {"1234 67890 2", "1234|67890 2"},
                                           {"123456789  23", "123456789|23"},
                                           {"123456789012", "1234567890|12"},
                                           {"123456789\0032ab", "123456789|\0032ab"}}) {
        const auto [first, rest] = WrapOnce(text, 10);
        EXPECT_EQ(std::string(first) + (rest ? '|' + std::string(*rest) : ""), lines);
    }
}

TEST(Listing, FileNumbers) {
    // A range that is backwards or runs too high leaves its first number at the end of the text,
    // but nothing when more follows: "9-4" gives 9, "9-4 1" gives 1. Repeats are kept, and the
    // list stops at fifteen numbers. 4294967297 is 2^32 + 1 and must not wrap round to 1.
    for (const auto& [text, numbers] : std::vector<std::pair<std::string, FileSelection>>{
             {"3 5-7,12", {3, 5, 6, 7, 12}},
             {"7-", {7}},
             {"7-,", {}},
             {"9-4", {9}},
             {"9-4 1", {1}},
             {"5-150", {5}},
             {"150 007 7", {7, 7}},
             {"1-2-3 -4 X5", {1, 2, 5}},
             {"4294967297", {}},
             {"0-99 50", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
         }) {
        EXPECT_EQ(ParseFileNumbers(text), numbers) << text;
    }
}

}  // namespace
}  // namespace kvo::test
