// A small board on a scratch drive. A test shapes it, and the first call writes it to disk.
#pragma once

#include "board/board.h"
#include "harness/scratch_drive.h"

namespace kvo::test {

// The caller is user 1, JANE CALLER, on COM1 with an hour to spend.
struct TestBoard : board::Board, ScratchDrive {
    DoorSys Drop{.ComPort = 1,
                 .Baud = 9600,
                 .LockedBaud = 19200,
                 .TimeAllowed = 3600,
                 .GraphicsMode = "GR",
                 .UserRecordNumber = 1};
    std::string Config;  // of every door

    using ScratchDrive::Write;

    UserRec& Caller() { return Users[1]; }

    // Section 0, "Main", with ALPHA.ZIP (5 points, with a FILE_ID.DIZ), BETA.TXT and GAMMA.ZIP.
    board::BoardSection& AddMainSection();
    // FILE000.ZIP and on.
    board::BoardSection& AddNumberedSection(const std::string& name, int files);
    // Hands file `index` of the section to the queue that the caller has waiting.
    BatchQueueEntry& Enqueue(int section, int index);
    BatchQueueRec Queue{.Owner = 1};

    // Does nothing the second time.
    void LayOut();

    template <class Rec>
    [[nodiscard]] Rec Stored(const fs::path& path, size_t index = 0) const {
        Rec record;
        Read(path).copy(reinterpret_cast<char*>(&record), sizeof record, index * sizeof record);
        return record;
    }
    [[nodiscard]] UserRec StoredCaller() const { return Stored<UserRec>(kUserFile, 1); }
    [[nodiscard]] StatusRec StoredStatus() const { return Stored<StatusRec>(kStatusFile); }
    [[nodiscard]] std::vector<std::string> QueuedNames() const;
    [[nodiscard]] std::vector<std::string> Log() const { return Lines(kLogFile); }

    static constexpr const char* kStatusFile = "BBS/STATUS.DAT";
    static constexpr const char* kUserFile = "BBS/DATA/USER.LST";
    static constexpr const char* kLogFile = "BBS/DATA/SYSOP.LOG";
    static constexpr const char* kQueueFile = "BBS/BATCH1.TMP";
    static constexpr const char* kMainList = "FILES/MAIN/MAIN.DIR";
};

}  // namespace kvo::test
