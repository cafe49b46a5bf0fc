/*
 * Adds up what a transfer has sent and writes it to the status and user records. Add fills a
 * DownloadTally file by file, and SaveRecords then applies it to both records on disk and keeps
 * the results in Session. Around an outside program, CheckRecordsWritable tries both files
 * beforehand and ReloadRecords reads them again afterwards.
 */
#include "engine/accounting.h"

#include "engine/download_checks.h"
#include "engine/engine_state.h"
#include "runtime/host_files.h"
#include "runtime/session.h"

namespace kvo {
namespace {

// A total with nothing to add keeps its very bytes.
void AddKilobytes(Real6& total, double bytes) {
    if (bytes != 0) total = total + bytes / kKilobyte;
}

void SaveStatusRec(const DownloadTally& tally) {
    auto file = OpenStatusFile(Engine.BbsPath, OpenMode::Update);
    Session.Status = file.Update(0, [&](StatusRec& status) {
        AddToCounter(status.TotalDownloads, tally.FilesOK);
        AddKilobytes(status.TotalDownloadK, tally.BytesAll);
    });
    file.Close();
}

void SaveUserRec(const DownloadTally& tally) {
    auto file = OpenUserFile(Session.Status, OpenMode::Update);
    Session.User = file.Update(Session.Call.UserRecordNumber, [&](UserRec& user) {
        AddToCounter(user.Downloads, tally.CountedFiles);
        AddKilobytes(user.DownloadK, tally.CountedBytes);
        AddToCounter(user.FilePoints, -tally.PointsDue);
    });
    file.Close();
}

}  // namespace

void DownloadTally::Add(int64_t bytes, int point_cost, bool is_free) {
    // A negative size counts as 0.
    const auto size = static_cast<double>(std::max<int64_t>(bytes, 0));
    ++FilesOK;
    BytesAll += size;
    // A free file counts for the system alone: FilesOK and BytesAll grow, while the caller's
    // counters and points stay as they are.
    if (is_free) return;
    ++CountedFiles;
    CountedBytes += size;
    if (PaysFilePoints()) PointsDue += point_cost;
}

void SaveRecords(const DownloadTally& tally) {
    // The status record goes first: opening the user file takes Session.Status, which this step
    // has just renewed.
    SaveStatusRec(tally);
    SaveUserRec(tally);
}

void CheckRecordsWritable() {
    OpenUserFile(Session.Status, OpenMode::Update).Close();
    OpenStatusFile(Engine.BbsPath, OpenMode::Update).Close();
}

void ReloadRecords() {
    Session.User = ReadUserRec(Session.Status, Session.Call.UserRecordNumber);
    Session.Status = ReadStatusRec(Engine.BbsPath);
}

}  // namespace kvo
