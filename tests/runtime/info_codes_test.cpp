/*
 * Checks what ExpandInfoCodes puts in place of a lead byte and the code after it. ExpectFields
 * clears a record of the session, writes raw bytes at an offset and expects the code to show them,
 * so a row ties a code to a place, a stored type and a format. Common types share the constants
 * below, and codes with a format of their own bring their own bytes.
 */
#include "runtime/info_codes.h"

#include <gmock/gmock.h>

#include "harness/own_session.h"
#include "runtime/session.h"

namespace kvo::test {
namespace {

using namespace std::string_literals;

struct InfoCodes : testing::Test, OwnSession {};

struct StoredValue {
    std::string Bytes;
    std::string Shown;
};
// The first byte is the length, as in a Pascal string.
const StoredValue kText{"\2hi", "hi"};
const StoredValue kByte{"\xC8", "200"};
// The low byte comes first: 0xF039 is 61497.
const StoredValue kWord{"\x39\xF0", "61497"};
// A six-byte Pascal real. The exponent 0x8B less 129 gives 2^10, and the mantissa has its highest
// byte last; the value is about 1347.37 and is shown without its fraction.
const StoredValue kReal{"\x8B\x3D\x0A\xD7\x6B\x28", "1347"};
// A packed date, 0xC022: the year 96 in the top seven bits, the month 1 in the next four and the
// day 2 in the low five.
const StoredValue kDate{"\x22\xC0", "01/02/96"};
const StoredValue kLetter{"k", "k"};

struct Field {
    std::string Code;
    size_t Offset;
    StoredValue Value;
};

// By the host's offsets, so this checks the layout of the records too.
template <class Rec>
void ExpectFields(char lead, Rec& record, const std::vector<Field>& fields) {
    for (const auto& [code, offset, value] : fields) {
        // Clears what the row before has written, so a code that reads the wrong place can't show
        // an old value.
        record = {};
        // The copy isn't checked against the size of the record, so the offset plus the bytes has
        // to stay inside it.
        value.Bytes.copy(reinterpret_cast<char*>(&record) + offset, value.Bytes.size());
        EXPECT_EQ(ExpandInfoCodes(lead + code), value.Shown) << code;
    }
}

TEST_F(InfoCodes, SystemValues) {
    // clang-format off
    ExpectFields(kSystemCode, Session.Status, {
        {"A", 0, kText}, {"W", 205, kText}, {"Y", 226, kText}, {"C", 260, kText}, {"P", 341, kText},
        {"U", 762, kText}, {"G", 814, kText}, {"1", 856, kByte}, {"2", 857, kByte}, {"B", 858, kText},
        {"S", 909, kText}, {"Z", 987, kText}, {"V", 1004, kText}, {"N", 3545, kReal}, {"3", 3551, kReal},
        {"4", 3557, kReal}, {"X", 3581, kWord}, {"5", 3585, kWord}, {"6", 3587, kWord}, {"7", 3589, kWord},
        {"8", 3591, kWord}, {"9", 3593, kWord}, {"E", 3603, kWord}, {"H", 3605, kWord}, {"0", 3607, kWord},
        {"#", 3628, kByte},
        {"I", 372, {"\1\0\xEA\0\x38\0"s, "1:234/56"}},
        {"I", 372, {"\1\0\2\0\3\0\7"s, "1:2/3.7"}},
    });
    // clang-format on
}

// In L the date word comes before the time word: 0xA8A3 is 21 hours, 5 minutes and 3 times 2
// seconds. F is a bit set in which bit 1 is A and bit 26 is Z, so bit 0 shows nothing. E and M
// read the same byte, where bits 0 and 1 are Q and R and bit 5 is CLOSED. X stores the width,
// 0x50, before the length, 0x18, but shows the length first.
TEST_F(InfoCodes, CallerValues) {
    // clang-format off
    ExpectFields(kCallerCode, Session.User, {
        {"R", 37, kText}, {"A", 74, kText}, {"T", 105, kText}, {"C", 136, kText}, {"K", 167, kText},
        {"P", 219, kText}, {"Z", 232, kText}, {"V", 243, kText}, {"YA", 256, kText}, {"YB", 297, kText},
        {"YC", 338, kText}, {"YD", 379, kDate}, {"YE", 381, kDate}, {"YF", 383, kWord}, {"YG", 385, kWord},
        {"YH", 387, kWord}, {"YI", 389, kWord}, {"YJ", 391, kLetter}, {"YM", 394, kLetter}, {"YN", 395, kText},
        {"6", 446, kReal}, {"4", 452, kReal}, {"2", 458, kReal}, {"5", 472, kWord}, {"3", 474, kWord},
        {"1", 476, kWord}, {"B", 480, kWord}, {"8", 482, kWord}, {"^", 488, kWord}, {"G", 492, kDate},
        {"S", 497, kByte}, {"D", 498, kByte}, {"7", 502, kByte}, {"N", 516, kDate}, {"O", 518, kDate},
        {"@", 569, kByte}, {"I", 578, kWord},
        {"J", 0, {"\7ANN LEE", "Ann Lee"}},
        {"U", 0, {"\7ANN LEE", "Ann"}},
        {"L", 198, {"\x21\xFE\xA3\xA8", "01/01\xFD" "27 21:05:06"}},
        {"#", 464, {"\xFE\xFF", "-2"}},
        {"$", 484, {"\1\0\2"s, "Debit: 2  Credit: 1"}},
        {"H", 499, {"\2", "Advanced"}},
        {"H", 499, {"\5", ""}},
        {"X", 500, {"\x50\x18", "24 x 80"}},
        {"F", 509, {"\3\0\0\4"s, "A------------------------Z"}},
        {"E", 515, {"\3", "----------------QR------"}},
        {"M", 515, {"\x20", "CLOSED"}},
    });
    // clang-format on
}

// An octal escape takes at most three digits, so "\02412b" is the byte \024 followed by "12b". In
// the last row 155 dots leave room for five more characters, because the expanded text is cut at
// 160.
TEST_F(InfoCodes, WhatIsNoCodeStays) {
    for (const auto& [text, expanded] : std::vector<std::pair<std::string, std::string>>{
             {"a\02412b", "ab"},
             {"\0241x \023F \0250 \023", "\0241x \023F \0250 \023"},
             {"a\025YZb\025Y", "ab"},
             {"\023Q\023#", "\023#"},
             {"\025! \025%", "01:00:00 60"},
             {std::string(155, '.') + "\023B", std::string(155, '.') + "The S"},
         }) {
        EXPECT_EQ(ExpandInfoCodes(text), expanded);
    }
}

}  // namespace
}  // namespace kvo::test
