// The local screen, kept so that it can be replayed to both parties.
#pragma once

#include "platform/screen.h"

namespace kvo {

struct ScreenSnapshot {
    VideoMemory Cells;
    Position Cursor;
    Attribute CurAttr;
};

ScreenSnapshot SaveScreen();

// All but the status line.
void RestoreScreen(const ScreenSnapshot& snapshot);

}  // namespace kvo
