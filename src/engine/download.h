// Sending one file, or putting it in the queue.
#pragma once

#include <string_view>

#include "engine/file_list.h"
#include "engine/listing.h"

namespace kvo {

// Details, checks, protocol, transfer and accounting. Sets Aborted when the caller wants no more
// of the files that were chosen.
void DownloadFile(const ListedFile& file, Listing& listing);

// The same checks, and then a place in the queue, with no more than a passing note.
void QueueFile(const ListedFile& file, Listing& listing);

// After a file that failed: Enter goes on to the next, Q sets Aborted.
void AskToContinue(Listing& listing);

// An uploaded text, with page pauses.
void TypeTextFile(TextReader& file);

// For a line of SYSOP.LOG: the file in quotes, and the protocol that sent it.
std::string DescribeTransfer(std::string_view file, const ProtocolOffer& protocol);

}  // namespace kvo
