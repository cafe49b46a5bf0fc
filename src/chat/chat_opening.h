// What the sysop alone sees before a chat begins.
#pragma once

#include <string>

#include "runtime/module_config.h"

namespace kvo {

// A remote caller without ANSI cannot be shown the chat, and the door ends.
void RequireRemoteAnsi();

// The name for the sysop's window; asked for when the configuration offers more than one.
std::string SelectChatSysop(const ChatConfig& config);

}  // namespace kvo
