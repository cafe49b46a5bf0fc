// One listing, from its first line to its last prompt.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/paged_display.h"

namespace kvo {

struct ListingFlags : DisplayFlags {
    bool Quit = false;         // Q at the page prompt
    bool SkipSection = false;  // S at the page prompt

    [[nodiscard]] bool Stopped() const { return Quit || SkipSection || Aborted; }
};

struct FileIndexEntry {
    int64_t Section;
    int64_t Record;
    std::string Name;
};

// By the number that was shown. The numbers wrap, so each means the newest file that bore it.
using FileIndex = std::array<std::optional<FileIndexEntry>, 100>;

struct Listing : ListingFlags {
    FileIndex Index;
    bool Prompted = false;  // time has passed, and the host may have changed the list
    int OpenPrompts = 0;    // the details of a chosen file can fill a short page and prompt again
};

}  // namespace kvo
