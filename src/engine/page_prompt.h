// The prompt after each full page of a listing, and what it can do with the files shown.
#pragma once

#include <string_view>
#include <vector>

#include "engine/listing.h"

namespace kvo {

// File numbers in the order they were typed; fifteen at most.
using FileSelection = std::vector<int>;

// "3 5-7,12". What makes no sense is dropped.
FileSelection ParseFileNumbers(std::string_view text);

// Returns when the listing is to go on or has been stopped; at once when it is stopped already.
void HandleListAction(Listing& listing);

}  // namespace kvo
