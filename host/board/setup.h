// Getting the sample board ready for a call.
#pragma once

#include <filesystem>

namespace kvo::board {

// Makes `drive` C: for this program and those it starts. The first time, it lays the board out
// there and runs INSTALL and KVOLD; later it only brings the programs up to date. Throws when the
// board cannot be used.
void SetUpBoard(const std::filesystem::path& drive);

}  // namespace kvo::board
