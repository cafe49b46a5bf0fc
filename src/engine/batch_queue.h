// The files that a caller has collected for a batch download. Between doors they wait in
// BATCH<node>.TMP, which exists exactly while the queue holds something.
#pragma once

#include <string>
#include <string_view>

#include "engine/file_list.h"

namespace kvo {

constexpr std::string_view kQueueEmpty = "Batch download queue empty.";

std::string BatchQueuePath();

// Another caller's queue is thrown away, and that caller's work copies with it.
void LoadBatchQueue();
void SaveBatchQueue();

enum class QueueReport {
    Quiet,  // shown and rubbed out at once
    Loud,
};

// Or tells the caller that it has gone, or that there is no time or no room for it.
void AddToBatchQueue(const ListedFile& file, std::string_view directory, QueueReport report);

// Counted from 1. False, and nothing changes, for a number that is no entry's.
bool RemoveBatchEntry(int number);

// "Files: 3  Time: 00:03:20".
std::string DescribeBatchQueue();

}  // namespace kvo
