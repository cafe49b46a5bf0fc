// Row 25 of the local screen: who is on, where, and for how much longer.
#pragma once

namespace kvo {

// Also keeps the door's text above that row, with the cursor where it was.
void DrawStatusLine();

void DrawCaptureField();
void DrawMinutesField();

}  // namespace kvo
