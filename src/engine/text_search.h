// Finding a text in a file's name or description, in any case.
#pragma once

#include <string_view>

#include "engine/engine_records.h"

namespace kvo {

constexpr size_t kLongestSearchText = 20;

// The text is in capitals and not empty.
bool MentionsText(const FileRec& file, std::string_view text);

}  // namespace kvo
