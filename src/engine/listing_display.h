// What the caller sees of the file lists.
#pragma once

#include <string>
#include <string_view>

#include "engine/file_list.h"
#include "engine/listing.h"

namespace kvo {

// "128", "1.5k", "10k", "8.2m".
std::string FormatSize(int32_t bytes);

// Two lines at most: the first holds up to `width` bytes, colour codes included.
struct WrappedText {
    std::string_view First;
    std::optional<std::string_view> Rest;
};
WrappedText WrapOnce(std::string_view text, size_t width);

// Brings up the page prompt when the line has filled a page.
void PrintListLine(std::string_view line, Listing& listing);

void ShowSectionHeader(const FileSection& section, int64_t display_number, Listing& listing);
void ShowFileLine(const ListedFile& file, int number, std::string_view search_text, Listing& listing);
void ShowFileDetails(const ListedFile& file, Listing& listing);

}  // namespace kvo
