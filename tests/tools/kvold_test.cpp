#include <gmock/gmock.h>

#include "harness/process.h"
#include "harness/test_board.h"

namespace kvo::test {
namespace {

using testing::HasSubstr;

TEST(LastDateBuilder, CopiesTheDateOfEveryWholeRecord) {
    TestBoard board;
    board.Status.NodeNumber = 12;
    board.Users[0].LastDate = 0;
    board.Users[1].LastDate = 0xFD9A;
    board.LayOut();
    board.Write("BBS/LDATE12.DAT", "longer than the new one");
    const auto run = [&] { return RunToEnd(board, {BuiltFile("bin/KVOLD.EXE")}, "", "BBS"); };
    const std::string dates("\0\0\x9A\xFD", 4);

    EXPECT_EQ(run().Errors, "KVOLD.EXE - Builds \"LDATE12.DAT\" File\n\nCreating file ... Done!\n");
    EXPECT_EQ(board.Read("BBS/LDATE12.DAT"), dates);

    fs::resize_file(board.Path(TestBoard::kUserFile), sizeof(UserRec) + 10);
    const Outcome outcome = run();
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Errors, HasSubstr("Unable to read USER.LST!"));
    EXPECT_EQ(board.Read("BBS/LDATE12.DAT"), dates.substr(0, 2));
}

}  // namespace
}  // namespace kvo::test
