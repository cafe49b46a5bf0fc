// Asking the caller for a protocol, from SPROT.DAT for one file or BPROT.DAT for the queue.
#pragma once

#include <optional>

#include "engine/engine_records.h"

namespace kvo {

// Commands that are no program. Only the first means anything in BPROT.DAT.
constexpr std::string_view kQuitCommand = "QUIT";
constexpr std::string_view kNextCommand = "NEXT";
constexpr std::string_view kBatchCommand = "BATCH";
constexpr std::string_view kAsciiCommand = "ASCII";

// `Rec` is ProtocolRec or BatchProtocolRec. The count comes first, at the start of the door.
template <class Rec>
void GetLastProtocolIndex();

// Nothing when the session ends, or the caller passes over a single file with Enter.
template <class Rec>
std::optional<Rec> SelectProtocol();

}  // namespace kvo
