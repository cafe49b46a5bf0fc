/*
 * Tests the doors that list, shorten and clear the batch download queue, and the listing door that
 * fills it. The fixture queues three files before each test, and each Call is a new run of a door,
 * so what one run leaves in the queue file is what the next one finds. Entries are numbered from 1
 * for the caller but from 0 in Queue.Entries.
 */
#include <gmock/gmock.h>

#include "harness/call.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;

struct BatchQueue : testing::Test, TestBoard {
    BatchQueue() {
        AddMainSection();
        for (const int index : {0, 1, 2}) Enqueue(0, index);
    }
};

TEST_F(BatchQueue, IsListedWithItsTotals) {
    Config = "%PAUSE_MSG no\r\n  use_pause please\r\nPAUSE_MSG   Any key";
    // A section of -1 brings out the <No-Ratio> mark on the third entry. The totals still count
    // it: 20220 + 10 + 3108 = 23338.
    Queue.Entries[2].Section = -1;
    Call call(*this, "KVOBLD");
    call.Expect("Any key");
    EXPECT_THAT(call.Screen.Rows(1, 7),
                ElementsAre("##:Filename.Ext Pts  Bytes   hh:mm:ss", "1 :ALPHA   .ZIP 5    20220   00:00:10",
                            "2 :BETA    .TXT 0    10      00:00:10",
                            "3 :GAMMA   .ZIP 0    3108    00:00:10 <No-Ratio>",
                            "                ---- ------- --------", "Totals:         5    23338   00:00:30",
                            "Any key"));
}

TEST_F(BatchQueue, LosesTheEntryThatIsNamed) {
    const auto remove = [&](const std::string& answer) {
        Call call(*this, "KVOBRD");
        call.Answer(",<CR>=Quit): ", answer + '\r').Finish();
        return call.Heard.substr(call.Heard.find('\n'));
    };
    EXPECT_EQ(remove("4"), "\n");
    EXPECT_EQ(remove("2"), "\n\r\nFile deleted out of download queue.\r\n");
    EXPECT_THAT(QueuedNames(), ElementsAre("ALPHA.ZIP", "GAMMA.ZIP"));
    // Entries move up, so 2 is now GAMMA.ZIP. Removing the last one deletes the queue file too.
    remove("2");
    EXPECT_THAT(remove("1"), testing::EndsWith("\r\nBatch download queue is now empty.\r\n"));
    EXPECT_FALSE(Has(kQueueFile));
}

TEST_F(BatchQueue, IsClearedOnlyOnYes) {
    Call(*this, "KVOBCD").Answer("Clear batch download queue (Y/[N])? ", "\r").Finish();
    EXPECT_TRUE(Has(kQueueFile));
    Call(*this, "KVOBCD").Answer("? ", "y").Finish();
    Call(*this, "KVOBLD").Expect("Batch download queue empty.");
}

TEST_F(BatchQueue, HoldsThirtyAtMostAndWhatTimeAllows) {
    Status.MaxBatchFiles = 99;
    while (Queue.Count < 29) Enqueue(0, 1);
    // Ten seconds of the hour remain. ALPHA.ZIP with its 20220 bytes takes longer and is refused,
    // the ten bytes of BETA.TXT fit and become entry 30, and the second BETA.TXT meets the limit
    // of 30, which MaxBatchFiles cannot raise.
    Queue.TotalTime = 3590;
    Call call(*this, "KVOLTD");
    call.Answer("mask: ", "\r").Answer(kPagePrompt, "A0 1 1\r").Expect("Not enough time left on-line");
    call.Expect("Added \"BETA    .TXT\"")
        .Expect("No more then 30 files allowed in the batch download queue.");
    call.HangUp().Finish();
    EXPECT_EQ(QueuedNames().size(), 30);
}

TEST_F(BatchQueue, StaysAsItWasWhenItCannotBeWrittenWhole) {
    Launch launch = DoorLaunch(*this, "KVOBRD");
    // The limit passes to the door and stops its write of the queue after 1000 bytes. The old
    // queue must survive, with no partial file beside it.
    launch.Arguments.insert(launch.Arguments.begin(), {"prlimit", "--fsize=1000"});
    const auto before = Snapshot();
    Call call(launch);
    call.Answer("Quit): ", "1\r").Finish();
    EXPECT_EQ(call.Errors, "Unable to write BATCH1.TMP!\n");
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(BatchQueue, OfAnotherCallerGoesWithItsWorkCopiesAndNothingElse) {
    Queue.Owner = 0;
    LayOut();
    for (const char* file : {"BBS/WORK/COPY", "BBS/WORK/.hidden", "BBS/WORK/SUB/FILE"}) Write(file, "x");
    for (const std::string work : {"", "C:\\BBS\\", "C:\\FILES\\MAIN\\", "C:\\BBS\\WORK\\"}) {
        // An empty setting, the board's own directory and a section's directory must lose nothing
        // but the queue. In WORK the plain file COPY goes as well, while the hidden file and the
        // subdirectory stay.
        Status.WorkDir = work;
        Write(kStatusFile, BytesOf(Status));
        Write(kQueueFile, BytesOf(Queue));
        auto expected = Snapshot();
        expected.erase(kQueueFile);
        if (work.ends_with("WORK\\")) expected.erase("BBS/WORK/COPY");
        Call(*this, "KVOBLD").Expect("Batch download queue empty.");
        EXPECT_TRUE(Snapshot() == expected) << work;
    }
}

}  // namespace
}  // namespace kvo::test
