/*
 * Keeps the caller's batch queue in Engine.Queue and carries it from door to door in a file for
 * the node. LoadBatchQueue must run before the queue is used, and SaveBatchQueue after it has
 * changed, since adding and removing touch only the copy in memory. TotalTime is kept equal to the
 * sum of the entries' times by changing it together with the entries.
 */
#include "engine/batch_queue.h"

#include "engine/download_checks.h"
#include "engine/engine_state.h"
#include "engine/file_names.h"
#include "engine/work_directory.h"
#include "platform/directory.h"
#include "runtime/halt.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

std::string BatchQueueName() {
    return NodeFileName(Session.Status, "BATCH", ".TMP");
}

void ClearBatchQueue() {
    // Stamps the empty queue with the caller's number, which LoadBatchQueue compares when the file
    // is next read.
    Engine.Queue = {.Owner = Session.User.UserNumber};
}

void ReportAdded(const BatchQueueEntry& entry, QueueReport report) {
    if (report == QueueReport::Quiet) {
        const std::string note = "Added " + Quoted(entry.Name.View()) + " to batch queue.";
        Print(Colour::Highlight + note);
        // The length is that of the note without its colour code, which takes up no room on the
        // screen.
        EraseChars(note.size());
    } else {
        PrintLn("File added to batch queue.");
        PrintLn("Batch download queue - " + DescribeBatchQueue());
    }
}

}  // namespace

std::string BatchQueuePath() {
    return BbsFilePath(BatchQueueName());
}

void LoadBatchQueue() {
    // Clearing first means that a missing file, or another caller's, leaves an empty queue that
    // belongs to this caller.
    ClearBatchQueue();
    const auto stored = ReadOptionalRecord<BatchQueueRec>(BatchQueuePath(), BatchQueueName());
    if (!stored) return;
    // A count beyond the array would send later loops past its end, so such a file halts the door.
    if (stored->Count > stored->Entries.size()) Fatal("read", BatchQueueName());
    if (stored->Owner == Session.User.UserNumber) {
        Engine.Queue = *stored;
    } else {
        EraseFile(BatchQueuePath());
        EmptyWorkDirectory();
    }
}

void SaveBatchQueue() {
    if (Engine.Queue.Count == 0) {
        EraseFile(BatchQueuePath());
    } else {
        ReplaceDataFile(BatchQueuePath(), BytesOf(Engine.Queue), {.Name = BatchQueueName()});
    }
}

void AddToBatchQueue(const ListedFile& file, std::string_view directory, QueueReport report) {
    BatchQueueRec& queue = Engine.Queue;
    const auto bytes = GetFileSize(directory, file.Rec.Name.View());
    if (!bytes) return ReportMissingFile(directory, file.Rec.Name.View());
    // Entries hold the size in 32 bits, so a larger file is entered as INT32_MAX bytes, and its
    // time is worked out from that.
    const auto size = static_cast<int32_t>(std::min<int64_t>(*bytes, INT32_MAX));
    const double time = size / double{kBlockSize} * GetSecondsPerBlock();
    // The board's limit may exceed the room in the record, so the smaller of the two applies.
    const int limit = std::min<int>(Session.Status.MaxBatchFiles, queue.Entries.size());
    // The time for the whole queue has to fit, not just that of this file. This is tested before
    // the room, so a caller short of both hears about the time.
    if (GetTimeLeft() < queue.TotalTime + time) {
        PrintNotice(kNotEnoughTime);
    } else if (queue.Count >= limit) {
        PrintNotice("No more then " + FormatLongInt(limit) + " files allowed in the batch download queue.");
    } else {
        queue.TotalTime = queue.TotalTime + time;
        queue.Entries[queue.Count++] = {.Section = static_cast<int32_t>(file.Section.Number),
                                        .Dir = directory,
                                        .Name = file.Rec.Name.View(),
                                        .PointCost = file.Rec.PointCost,
                                        .Size = size,
                                        .Time = time};
        ReportAdded(queue.InUse().back(), report);
    }
}

bool RemoveBatchEntry(int number) {
    BatchQueueRec& queue = Engine.Queue;
    if (number < 1 || number > queue.Count) return false;
    // The span runs from the entry to be removed to the last one in use. Removing number 2 of 4
    // gives a span of entries 2 to 4; 3 and 4 move down one place and the count becomes 3.
    const auto entries = std::span(queue.Entries).first(queue.Count).subspan(number - 1);
    // Has to come before the copy, which overwrites the front entry and its time.
    queue.TotalTime = queue.TotalTime - entries.front().Time;
    std::ranges::copy(entries.subspan(1), entries.begin());
    --queue.Count;
    return true;
}

std::string DescribeBatchQueue() {
    return "Files: " + PadStr(FormatLongInt(Engine.Queue.Count), 2) +
           " Time: " + SecondsToHMS(Engine.Queue.TotalTime);
}

}  // namespace kvo
