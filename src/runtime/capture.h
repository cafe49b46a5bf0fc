// CHAT.MSG, the record of the chats. Its failures trouble nobody: the text is simply not kept.
#pragma once

#include <string_view>

namespace kvo {

bool CaptureOn();

// Turning it on writes a dated header. The status line is the caller's to redraw.
void ToggleChatCapture();

void WriteCaptureLine(std::string_view line = {});

}  // namespace kvo
