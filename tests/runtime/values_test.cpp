#include <gmock/gmock.h>

#include "runtime/colours.h"
#include "runtime/dates.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using namespace std::string_literals;

template <class In, class Out>
using Cases = std::vector<std::pair<In, Out>>;

TEST(Fields, RealsHaveTheHostsBytes) {
    for (const auto& [value, bytes] : Cases<double, std::string>{
             {0, "\0\0\0\0\0\0"s},
             {1, "\x81\0\0\0\0\0"s},
             {-0.75, "\x80\0\0\0\0\xC0"s},
             {1347.37, "\x8B\x3D\x0A\xD7\x6B\x28"},
             {2 - 1e-14, "\x82\0\0\0\0\0"s},
             {1e-60, "\0\0\0\0\0\0"s},
         }) {
        EXPECT_EQ(BytesOf(Real6(value)), bytes) << value;
        EXPECT_NEAR(Real6(value), value, 1e-8);
    }
}

TEST(Fields, ALengthByteIsNotTrustedBeyondItsField) {
    EXPECT_EQ(std::bit_cast<ShortString<3>>(std::array{'\xFF', 'a', 'b', 'c'}).View(), "abc");
    EXPECT_EQ(BytesOf(ShortString<3>("abcdef")), "\3abc");
}

TEST(Text, NumbersAreReadFromTheStart) {
    for (const auto& [text, number] : Cases<std::string, int>{{"12abc", 12},
                                                              {" 42 ", 42},
                                                              {"-7", -7},
                                                              {"$1F", 31},
                                                              {"7E", 7},
                                                              {"abc", -1},
                                                              {"", -1},
                                                              {"-", 0},
                                                              {"99999999999", 999999999}}) {
        EXPECT_EQ(StrToLong(text), number) << text;
    }
    for (const auto& [text, number] :
         Cases<std::string, double>{{"12.5", 12.5}, {" -2e1x", -20}, {"x", 0}, {"nan", 0}, {"1e300", 0}}) {
        EXPECT_EQ(StrToReal(text), number) << text;
    }
}

TEST(Text, Shapes) {
    EXPECT_EQ(ProperCase("JOHN O'BRIEN-SMITH 3rd"), "John O'Brien-Smith 3Rd");
    EXPECT_EQ(FormatReal(2.5) + FormatReal(-0.2, 3) + FormatReal(1.25, 4, 1), "3  0 1.3");
    EXPECT_EQ(ReplaceAll("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(StripColorCodes("\0034a\003\003b\003"), "ab");
    EXPECT_EQ(CountVisibleChars("\0034a\003\003b\003"), 3);
}

TEST(Dates, DayNumbersRunFrom1985To2027) {
    for (const auto& [date, day] : Cases<std::string, int>{{"01/01/85", 0},
                                                           {"01/02/85", 1},
                                                           {"03/01/88", 1155},
                                                           {"12/31/99", 5477},
                                                           {"01/01/00", 5478},
                                                           {"03/01/00", 5538},
                                                           {"12/26/26", 15334},
                                                           {"01/01\xFD"
                                                            "27",
                                                            15340},
                                                           {"01/01/28", 0},
                                                           {"12/31/84", 0},
                                                           {"00/00/00", 0},
                                                           {"", 0}}) {
        EXPECT_EQ(DateToDayNumber(date), day) << date;
    }
    EXPECT_EQ(GetDayName("12/26/26"), "Saturday");
    EXPECT_EQ(GetDayName("01/01/85"), "Tuesday");
    EXPECT_EQ(PackedDateToStr(126 << 9 | 12 << 5 | 26), "12/26/26");
}

TEST(Dates, OnlyWholeRealDatesAreValid) {
    for (const char* date : {"02/29/96", "02/29/00", "01/02/85", "12/31/27"}) {
        EXPECT_NE(ValidDateToDayNumber(date), 0) << date;
    }
    for (const char* date : {"02/29/97", "11/31/95", "00/10/90", "13/10/90", "10/00/90", "01/01/85",
                             "01/01/28", "12/26/2", "12/26/",
                             "01/02\xFD"
                             "96"}) {
        EXPECT_EQ(ValidDateToDayNumber(date), 0) << date;
    }
}

TEST(Dates, Durations) {
    for (const auto& [seconds, text] : Cases<double, std::string>{
             {0, "00:00:00"}, {3725.9, "01:02:05"}, {360000, "100:00:00"}, {-61, "00:00:00"}}) {
        EXPECT_EQ(SecondsToHMS(seconds), text);
    }
}

}  // namespace
}  // namespace kvo::test
