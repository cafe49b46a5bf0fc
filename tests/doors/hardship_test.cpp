/*
 * Puts the doors through crowding, sudden death and damaged files. The first test runs many nodes
 * against one board and checks that every count adds up. The second kills a door at one
 * file-changing system call after another and starts a fresh door on what is left. The third
 * garbles the board's files, types half-sensible keys and accepts a normal end or a runtime error
 * message, as long as the files for download are unharmed. Mischief makes all random choices there
 * from a fixed seed.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <list>
#include <random>

#include "board/sample_files.h"
#include "harness/call.h"
#include "platform/environment.h"
#include "runtime/text.h"
#include "tools/install_files.h"

namespace kvo::test {
namespace {

constexpr int kNodes = 32;

// Every node is at its protocol question before any of them answers.
TEST(ManyNodes, LoseNoCount) {
    TestBoard board;
    board.AddMainSection();
    // At 5 points a file, 32 nodes need 160 points. The balance must end at 840, and one lost
    // update would leave it higher.
    board.Caller().FilePoints = 1000;
    board.Write(TestBoard::kLogFile, "\x1A");
    board.AddProgram("sends", "true");
    board.Protocols[0].Command = "sends \5";
    // A list builds each call in place and does not move it when more are added.
    std::list<Call> calls;
    for (int node = 0; node < kNodes; ++node) calls.emplace_back(board, "KVOFDD");
    for (Call& call : calls) call.Answer("filename: ", "ALPHA\r").Expect("(?=list): ");
    for (Call& call : calls) call.Type("Z");
    for (Call& call : calls) EXPECT_EQ(call.Finish(), 0);

    // Division by 1024 is exact in binary and so are these sums, which is why the totals can be
    // compared without a tolerance.
    const double kilobytes = kNodes * static_cast<double>(board.Read("FILES/MAIN/ALPHA.ZIP").size()) / 1024;
    EXPECT_EQ(board.StoredCaller().Downloads, kNodes);
    EXPECT_EQ(board.StoredCaller().DownloadK, kilobytes);
    EXPECT_EQ(board.StoredCaller().FilePoints, 1000 - 5 * kNodes);
    EXPECT_EQ(board.StoredStatus().TotalDownloads, kNodes);
    EXPECT_EQ(board.StoredStatus().TotalDownloadK, kilobytes);
    EXPECT_EQ(board.Stored<FileRec>(TestBoard::kMainList, 1).TimesDownloaded, kNodes);
    EXPECT_EQ(board.Read(TestBoard::kLogFile),
              Repeat("   Downloaded \"ALPHA   .ZIP\" using (Z) ZMODEM\r\n", kNodes));
}

struct Errand {
    std::string Door;
    std::vector<std::pair<std::string, std::string>> Answers;
};

struct KilledDoor : testing::TestWithParam<Errand>, TestBoard {};

// strace kills the door at its first call that changes a file, then at its second, and so on.
TEST_P(KilledDoor, LeavesFilesThatTheNextOneStartsFrom) {
    AddMainSection().Rec.SectionFlags.Set(SectionFlag::CopyToWorkDir);
    Enqueue(0, 1);
    Protocols[0].Command = BatchProtocols[0].Command = "REM \5";
    HurryClock();
    Status.InactivityMinutes = UINT8_MAX;
    Drop.TimeAllowed = 24 * kSecondsPerHour;
    int kills = 0;
    for (const std::string call_name : {"write", "pwrite64", "fsync", "rename", "unlink"}) {
        // Goes on until the door ends without being killed, which means that it makes fewer than
        // nth such calls. With two writes, rounds 1 and 2 are killed and round 3 breaks out, so
        // kills grows by 2.
        for (int nth = 1;; ++nth, ++kills) {
            const Launch launch = DoorLaunch(*this, GetParam().Door);
            // The round before may have changed the queue or stored a date, so both are put back;
            // otherwise the rounds would not start alike.
            Write(kQueueFile, BytesOf(Queue));
            fs::remove(Path("BBS/NEWDATE1.DAT"));
            const std::string kill = "inject=" + call_name + ":signal=KILL:when=" + FormatLongInt(nth);
            Call call(Traced(launch, kill), SocketPair(), Link{});
            for (const auto& answer : GetParam().Answers) {
                // A killed door will not send the prompt, so a closed line has to end the wait as
                // well.
                call.Until([&] { return call.WasSent(answer.first) || !call.LineIsOpen(); })
                    .Type(answer.second);
            }
            if (call.Finish() != -SIGKILL) break;
            Call(*this, "KVOLTD").Answer("mask: ", "\r").Expect("GAMMA");
            EXPECT_LE(QueuedNames().size(), 2);
        }
    }
    // Without this the test would also pass if the injected signal had no effect.
    EXPECT_GE(kills, 3);
}
INSTANTIATE_TEST_SUITE_P(Doors, KilledDoor,
                         testing::Values(Errand{"KVONDD", {{"yy): ", "122626\r"}}},
                                         Errand{"KVOFDD", {{"filename: ", "ALPHA\r"}, {"list): ", "B"}}},
                                         Errand{"KVOBDD", {{"List): ", "ZN"}}}),
                         [](const auto& each) { return each.param.Door; });

class Mischief {
public:
    explicit Mischief(unsigned seed) : random_(seed) {}

    size_t Below(size_t limit) { return random_() % limit; }

    // One time in four the text is cut short, to anything from nothing to one byte less. Otherwise
    // single bytes are overwritten: of 400 bytes, 1 to 101 or 1 to 5 hits, and each hit writes FF
    // at least one time in three. Empty text returns early because Below cannot take 0.
    std::string Garble(std::string bytes) {
        if (bytes.empty()) return bytes;
        if (Below(4) == 0) return bytes.substr(0, Below(bytes.size()));
        for (size_t hits = 1 + Below(1 + bytes.size() / (Below(2) == 0 ? 4 : 100)); hits > 0; --hits) {
            bytes[Below(bytes.size())] = static_cast<char>(Below(3) == 0 ? 0xFF : random_());
        }
        return bytes;
    }

    std::string Keys() {
        // Repeated entries are more likely: Enter has three places of twenty-one. Some keys fit
        // what Furnish sets up, such as E for the locked section.
        constexpr std::array kLikely{"\r",     "\r", "\r", "*.*\r", "A0-9\r", "D0\r",     "D3\r",
                                     "F0-3\r", "Z",  "Z",  "A",     "B",      "Y",        "N",
                                     "M",      "?",  "S",  "1\r",   "E\r",    "122626\r", "//"};
        if (Below(6) == 0) return board::Noise(1 + Below(40), random_());
        return kLikely[Below(kLikely.size())];
    }

private:
    std::mt19937 random_;
};

void Furnish(TestBoard& board) {
    board.AddMainSection().AddFile("VIEW.GIF", "A picture", board::GifPicture(8, 8), "12/26/26");
    board.AddNumberedSection("Copied", 25).Rec.SectionFlags.Set(SectionFlag::CopyToWorkDir);
    board.AddNumberedSection("Locked", 2).Rec.Password = "E";
    for (const int index : {0, 1}) board.Enqueue(0, index);
    board.Protocols[0].Command = "REM \4\\\5 \n \v";
    board.BatchProtocols[0].Command = "ECHO OK \5 >\6\\Z.LOG";
    board.Config = "HELLO_STRING Hello\r\nUSE_PAUSE\r\n";
    board.LayOut();
    board.Write("BBS/NEWDATE1.DAT", BytesOf(LimitingDateRec{1, "01/01/95"}));
    board.HurryClock();
    // A garbled path or command must stay on the scratch drive.
    board.Variables["KVO_DRIVE_Z"] = board.Path("BBS/WORK");
    // With so short a path, a garbled command finds few programs to run by name.
    board.Variables["PATH"] = board.Path("DOS").string() + ':' + BuiltFile("host/dos").string();
    fs::create_directory(board.Path("DOS"));
    fs::create_symlink("/usr/bin/unzip", board.Path("DOS/unzip"));
}

// Picks up to three times, and may pick one file twice or none at all. A file that is not there
// reads as empty, so picking it creates an empty one.
void GarbleSomeFiles(const TestBoard& board, const std::string& door, Mischief& mischief) {
    const std::vector<std::string> files{"BBS/DOOR.SYS",
                                         "BBS/STATUS.DAT",
                                         "BBS/BATCH1.TMP",
                                         "BBS/LDATE1.DAT",
                                         "BBS/NEWDATE1.DAT",
                                         "BBS/DATA/USER.LST",
                                         "BBS/DATA/MODEM.DAT",
                                         "BBS/DATA/FZSCAN.DAT",
                                         "BBS/DATA/FBOARDS.DAT",
                                         "BBS/DATA/SPROT.DAT",
                                         "BBS/DATA/BPROT.DAT",
                                         TestBoard::kMainList,
                                         "FILES/COPIED/COPIED.DIR",
                                         "BBS/DOOR/" + door + ".CFG"};
    for (size_t count = mischief.Below(4); count > 0; --count) {
        const std::string& file = files[mischief.Below(files.size())];
        board.Write(file, mischief.Garble(board.Read(file)));
    }
}

struct Damage : testing::TestWithParam<Module> {};

// KVO_DAMAGE_ROUNDS asks for a longer run.
TEST_P(Damage, EndsInWorkOrAMessageAndHarmsNoFile) {
    const std::string door(GetParam().Name);
    const int rounds = StrToLong(GetEnvironment("KVO_DAMAGE_ROUNDS").value_or("30"));
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + FormatLongInt(round));
        // The seed depends only on the round and the door's name, so a failed round can be
        // repeated. For KVOFDD, round 2 gives 2000 + 70 * 31 + 68 = 4238.
        Mischief mischief(round * 1000 + door[3] * 31 + door[4]);
        TestBoard board;
        Furnish(board);
        GarbleSomeFiles(board, door, mischief);
        // Taken after the garbling, so that only changes made by the door count.
        const auto before = board.Snapshot("FILES");

        Call call(board, door, {"/OA"});
        for (int step = 0; step < 25 && !call.Program().Result(); ++step) {
            call.AwaitLull().Type(mischief.Keys());
        }
        // A garbled DOOR.SYS can make the call a local one, which no caller can end.
        if (call.Console.Shows("LOCAL")) call.SysopTypes(kF5);
        const int exit_code = call.HangUp().Finish();
        // A door that dies from a signal gives neither a zero code nor a message, and so fails
        // here.
        ASSERT_TRUE(exit_code == 0 || call.Errors.find("Runtime error") != std::string::npos)
            << exit_code << call.Errors;
        for (const auto& [path, bytes] : before) {
            const std::string now = board.Read(path);
            // Download counts may change inside a directory file, but its length may not; other
            // files must stay the same byte for byte.
            ASSERT_TRUE(path.ends_with(".DIR") ? now.size() == bytes.size() : now == bytes) << path;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Doors, Damage, testing::ValuesIn(kModules),
                         [](const auto& each) { return std::string(each.param.Name); });

}  // namespace
}  // namespace kvo::test
