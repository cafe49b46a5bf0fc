// KVOSSC, the split-screen chat between the sysop and the caller.
#pragma once

#include "runtime/module_config.h"

namespace kvo {

// Runs inside whatever prompt was waiting for a key. The time it takes is given back to the caller.
void RunSplitScreenChat(const ChatConfig& config);

}  // namespace kvo
