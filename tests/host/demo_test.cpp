/*
 * Plays a whole call to the sample board with the real demo program over a TCP connection on this
 * machine. The program installs the board and waits; the test dials in, answers the prompts in the
 * order in which they appear and receives files twice. Later steps rely on what earlier ones left
 * in the download queue, so their order matters. Further runs on the same directory then check
 * that the board persists and that a damaged one is reported.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "harness/call.h"

namespace kvo::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kMenuPrompt = "Your choice: ";

// Bound but not listening, it keeps the port from other tests and still lets the board have it.
struct ReservedPort {
    Descriptor Socket{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    // The port stays 0, which lets bind choose a free one.
    sockaddr_in Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};

    ReservedPort() {
        const int on = 1;
        socklen_t size = sizeof Address;
        // Linux lets a second socket take a bound port if both have this option and neither is
        // listening yet. It has to be set before bind.
        setsockopt(Socket.Number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        EXPECT_EQ(bind(Socket.Number(), AsSocketAddress(), size), 0);
        // Puts the chosen port into Address, from where Number and Dial take it.
        getsockname(Socket.Number(), AsSocketAddress(), &size);
    }
    sockaddr* AsSocketAddress() { return reinterpret_cast<sockaddr*>(&Address); }
    [[nodiscard]] std::string Number() const { return std::to_string(ntohs(Address.sin_port)); }

    Descriptor Dial() {
        // Dials from a new socket, since the reserved one has to stay bound as it is.
        Descriptor line(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        EXPECT_EQ(connect(line.Number(), AsSocketAddress(), sizeof Address), 0);
        return line;
    }
};

TEST(Demo, InstallsTheSampleBoardAndRunsEveryDoorForACaller) {
    const ScratchDrive drive;
    ReservedPort port;
    const std::vector<std::string> demo{BuiltFile("host/demo"), drive.Path("board"), port.Number()};
    Call call({.Arguments = demo, .Variables = drive.Variables}, Link{});
    // From here on the board is listening. The second run needs that to fail on the port, and so
    // does Dial to get through.
    call.SysopSees("Waiting for a caller");
    EXPECT_THAT(RunToEnd(drive, demo).Errors, HasSubstr("Cannot listen on port " + port.Number()));
    call.Connect(port.Dial());

    call.Answer(kMenuPrompt, "L").Answer("File mask: ", "\r").Answer(kPagePrompt, "F0\r");
    call.Answer("DIRSRT1, version 1.0", "").Answer("[PAUSE]", " ").Expect("DIRSRT1 .ZIP");
    // Queues three files, numbers 0 to 2. The R step further down removes the first, which leaves
    // DIRSRT2 and DIRSRT3, so V shows DIRSRT3 as number 2 and the batch sends two files.
    call.Answer(kPagePrompt, "A0-2\r").Expect("Added \"DIRSRT3").Answer(kPagePrompt, "Q");
    call.Answer(kMenuPrompt, "S").Answer("File mask: ", "*.GIF\r").Expect("(640x480x256)");
    call.Answer(kPagePrompt, " ").Answer("Password: ", "sesame\r").Answer(kPagePrompt, " ");
    call.Answer(kMenuPrompt, "F")
        .Answer("\n: ", "ruler\r")
        .Answer("(Y/[N])? ", "N")
        .Expect("HEXVIEW6")
        .Answer(kPagePrompt, " ");
    call.Answer(kMenuPrompt, "N").Answer("(Y/[N])? ", "N").Expect("*DIRSRT6").Answer(kPagePrompt, " ");
    call.Answer(kMenuPrompt, "P").Answer("(mm/dd/yy): ", "010296\r").Expect("set at 01/02/96");
    call.Answer(kMenuPrompt, "R").Answer("(1-3,<CR>=Quit): ", "1\r").Expect("File deleted");
    call.Answer(kMenuPrompt, "V").Expect("2 :DIRSRT3 .ZIP").Answer("[PAUSE]", " ");
    call.Answer(kMenuPrompt, "B").Answer("(?=List): ", "Z").Answer("A)bort: ", "N");
    // The receiver starts only after the last answer has set off the transfer.
    EXPECT_EQ(call.Receive(drive.Path("got")), 0);
    call.Expect("2 files transfered")
        .Answer(kMenuPrompt, "D")
        .Answer("filename: ", "TICK6\r")
        .Answer("(?=list): ", "Z");
    EXPECT_EQ(call.Receive(drive.Path("got")), 0);
    // The batch has used up the queue by now. Waiting for the menu once more makes sure that the
    // caller hangs up at a prompt and not inside a door.
    call.Answer(kMenuPrompt, "C").Expect("queue empty.").Expect(kMenuPrompt).HangUp();
    EXPECT_EQ(call.Finish(), 0);
    EXPECT_TRUE(call.Console.Shows("The caller has gone."));
    for (const std::string name : {"DIRSRT2.ZIP", "DIRSRT3.ZIP", "TICK6.ZIP"}) {
        EXPECT_TRUE(drive.Read("got/" + name) == drive.Read("board/FILES/UTILS/" + name)) << name;
    }

    // A later run finds the board as it was left, and says so when that is no use.
    EXPECT_THAT(RunToEnd(drive, {demo[0], demo[1]}, "Q").Output, testing::StartsWith("\r\nThe Sample Board"));
    EXPECT_TRUE(drive.Has("board/BBS/NEWDATE1.DAT"));
    // Five bytes are too few for the status record. This comes last because it spoils the board.
    drive.Write("board/BBS/STATUS.DAT", "short");
    EXPECT_THAT(RunToEnd(drive, demo).Errors, HasSubstr("damaged: BBS/STATUS.DAT"));
}

}  // namespace
}  // namespace kvo::test
