// The board's scratch directory, to which some sections copy a file before it is sent.
#pragma once

#include <optional>
#include <string>

#include "engine/file_list.h"

namespace kvo {

// False when it is also home to a section, the board or the door, as an empty one is. What is
// found there is then not ours to erase or replace.
bool IsWorkDirScratch();

// The directory to send the file from: its section's, or the work directory after a copy. Nothing
// when the copy failed.
std::optional<std::string> CopyFileForDownload(const ListedFile& file);

// When the entry was sent from a copy that no queued entry needs any more.
void EraseWorkCopy(const BatchQueueEntry& sent);

void EmptyWorkDirectory();

}  // namespace kvo
