// The help boxes. Each covers its owner's window on its owner's screen only, so the other screen
// still shows what lies under it.
#pragma once

#include <optional>

#include "chat/chat_window.h"

namespace kvo {

// While the box is open, this holds the screen as it was.
using SysopHelp = std::optional<VideoMemory>;
void ToggleSysopHelp(SysopHelp& box, const ChatWindow& window, int line_style);

void ToggleUserHelp(bool& open, const ChatWindow& window, int line_style);

}  // namespace kvo
