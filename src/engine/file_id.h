// The description that an archive carries inside it.
#pragma once

#include "engine/file_list.h"
#include "engine/listing.h"

namespace kvo {

// Has DIZEXT.BAT extract FILE_ID.DIZ, and shows it. True when that took over the screen.
bool ShowFileId(const ListedFile& file, Listing& listing);

}  // namespace kvo
