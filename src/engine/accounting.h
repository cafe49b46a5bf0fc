// What downloads cost, and how that reaches the board's records.
#pragma once

#include <cstdint>

namespace kvo {

// The files of one transfer, single or batch.
struct DownloadTally {
    int FilesOK = 0;
    double BytesAll = 0;
    int CountedFiles = 0;  // those of sections that are not free
    double CountedBytes = 0;
    int PointsDue = 0;

    void Add(int64_t bytes, int point_cost, bool is_free);
};

// Adds the tally to the system's and the caller's record as they are on disk now, since another
// node or the host may have written to them, and takes the result as the door's own copy.
void SaveRecords(const DownloadTally& tally);

// Halts unless both records could be written. Nothing is ever held back for them, so there is
// nothing to write before an outside program, but a file must not go out that cannot be counted.
void CheckRecordsWritable();

// Takes in what an outside program has changed.
void ReloadRecords();

}  // namespace kvo
