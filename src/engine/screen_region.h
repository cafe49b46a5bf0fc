// Saving a rectangle of the local screen, and opening a framed window in its place.
#pragma once

#include "platform/screen.h"

namespace kvo {

struct ScreenSaveBuffer {
    VideoMemory Cells;
    Rectangle Area;
};

ScreenSaveBuffer SaveScreenRegion(Rectangle area);

// Leaves the rectangle as the window, writing in yellow.
void RestoreScreenRegion(const ScreenSaveBuffer& saved);

// Styles 1 to 8 are lines and shades, and the window lies inside them. Style 0 is a frame of
// blanks, which the window covers.
void DrawFrame(int style, Rectangle area);

ScreenSaveBuffer OpenFramedWindow(Rectangle area, Attribute colours, int style);

}  // namespace kvo
