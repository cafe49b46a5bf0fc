/*
 * Checks how KVONDD shows, changes and stores the date from which a caller looks for new files.
 * Each table row sets up a choice file or none, types an answer, and gives the expected reply and
 * file. A date equal to the default removes the file instead of being stored.
 */
#include <gmock/gmock.h>

#include "harness/call.h"

namespace kvo::test {
namespace {

constexpr const char* kChoiceFile = "BBS/NEWDATE1.DAT";

// An empty Stored or StoredAfter means no choice file before or after the call. The first number
// in a stored record is the user it belongs to, so a record for user 0 must be ignored and
// removed.
struct DateCase {
    std::string Name;
    std::optional<LimitingDateRec> Stored;
    std::string Shown;
    std::string Keys;
    std::string Answer;
    std::optional<LimitingDateRec> StoredAfter;
};

struct LimitingDateDoor : testing::TestWithParam<DateCase>, TestBoard {};

// KVOLD last saw the caller on 01/02/96, and the caller has been on since, on 12/20/26.
TEST_P(LimitingDateDoor, StoresOnlyADateThatWouldNotApplyAnyway) {
    const DateCase& each = GetParam();
    LayOut();
    // The date changes after LayOut and just this record is patched, so the door's own file keeps
    // the older 01/02/96, which is the default it must show.
    Caller().LastDate = board::PackDate(2026, 12, 20);
    Patch(kUserFile, sizeof(UserRec), BytesOf(Caller()));
    if (each.Stored) Write(kChoiceFile, BytesOf(*each.Stored));

    Call call(*this, "KVONDD");
    call.Expect("currently set to " + each.Shown)
        .Answer("(mm/dd/yy): ", each.Keys + '\r')
        .Expect(each.Answer)
        .Finish();
    EXPECT_EQ(Has(kChoiceFile), each.StoredAfter.has_value());
    EXPECT_EQ(Read(kChoiceFile), each.StoredAfter ? BytesOf(*each.StoredAfter) : "");
}
INSTANTIATE_TEST_SUITE_P(
    Dates, LimitingDateDoor,
    testing::ValuesIn(std::vector<DateCase>{
        {"ThisCentury", {}, "01/02/96", "122626", "set at 12/26/26", {{1, "12/26/26"}}},
        {"TheLastCall", {}, "01/02/96", "122026", "set at 12/20/26", {{1, "12/20/26"}}},
        {"BackToTheDefault", {{1, "05/05/05"}}, "05/05/05", "010296", "set at 01/02/96", {}},
        {"Unchanged", {{1, "05/05/05"}}, "05/05/05", "", "set at 05/05/05", {{1, "05/05/05"}}},
        {"Unfinished", {}, "01/02/96", "12262", "Illegal date\r\n\r\nLimiting date set at 01/02/96", {}},
        {"AnotherCallers", {{0, "05/05/05"}}, "01/02/96", "", "set at 01/02/96", {}},
    }),
    [](const auto& each) { return each.param.Name; });

TEST(LimitingDate, ACallerNewerThanTheFileHasTheLastCall) {
    TestBoard board;
    board.Caller().LastDate = board::PackDate(2026, 12, 20);
    board.LayOut();
    board.Write("BBS/LDATE1.DAT", "xx");
    Call(board, "KVONDD").Expect("currently set to 12/20/26");
}

}  // namespace
}  // namespace kvo::test
