#include <gmock/gmock.h>

#include "harness/scratch_drive.h"
#include "runtime/door_sys.h"
#include "runtime/module_config.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

struct Settings : testing::Test, ScratchDrive {
    Settings() { Enter(); }
};

TEST_F(Settings, TheConfigurationFileIsForgiving) {
    Write("DOOR.CFG",
          "  % LINE_STYLE 4\r\nline_style 2abc\r\nLINE_STYLE 5\r\nSCROLL_LINES9\r\nSCROLL_LINES\r\n"
          "HELLO_STRING first\r\nhello_stringHi There  \r\nSYSOP_BOTTOM NO\r\nsysop_names Ignored\r\n"
          "SYSOP_NAMES   jOE sMITH\r\n" +
              Repeat("SYSOP_NAMES\r\n", 10) + "\x1ASHELL_STRING unread");
    const ChatConfig config = ReadChatConfig("DOOR");
    EXPECT_EQ(config.LineStyle, 2);
    EXPECT_EQ(config.ScrollLines, 9);
    EXPECT_EQ(config.HelloString, "Hi There");
    EXPECT_EQ(config.ShellString, "SysOp Shelled To Dos, One Moment...");
    EXPECT_TRUE(config.SysopBottom);
    ASSERT_EQ(config.SysopNames.size(), 9);
    EXPECT_EQ(config.SysopNames[0], "Joe Smith");
}

TEST_F(Settings, AShortDropFileKeepsTheDefaults) {
    Write("DOOR.SYS", " com2 \r\n2400\r\n7\r\n\r\n9600\r\n" + Repeat("\r\n", 13) + "12.5\r\n 7e \r\n");
    const DoorSys call = ReadDoorSys("C:");
    EXPECT_EQ(std::tie(call.ComPort, call.Baud, call.DataBits, call.LockedBaud),
              std::tuple(2, 2400, 7, 9600));
    EXPECT_EQ(std::tie(call.TimeAllowed, call.GraphicsMode, call.UserRecordNumber), std::tuple(750, "7E", 0));
}

}  // namespace
}  // namespace kvo::test
