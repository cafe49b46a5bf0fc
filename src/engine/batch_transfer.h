// Sending the whole queue in one run of a batch protocol.
#pragma once

#include "engine/engine_records.h"

namespace kvo {

// Counts what was sent and takes it out of the queue; the rest stays for a later call.
void TransferBatch(const BatchProtocolRec& protocol);

}  // namespace kvo
