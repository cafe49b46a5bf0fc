// The board's scratch directory, to which some sections copy a file before it is sent.
#pragma once

#include <optional>
#include <string>

#include "engine/file_list.h"

namespace kvo {

// The directory to send the file from: its section's, or the work directory after a copy. Nothing
// when the copy failed.
std::optional<std::string> CopyFileForDownload(const ListedFile& file);

// When the entry was sent from a copy that no queued entry needs any more.
void EraseWorkCopy(const BatchQueueEntry& sent);

void EmptyWorkDirectory();

}  // namespace kvo
