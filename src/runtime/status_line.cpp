/*
 * Paints the row below the door's window. DrawStatusLine lays down the whole row and then has the
 * capture and minutes fields painted over it; either can also be repainted alone.
 */
#include "runtime/status_line.h"

#include "runtime/capture.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Follows from the widths in DrawStatusLine, as Field adds a blank and a divider: 39 + 10 + 8 + 9
// = 66, then a blank in 67. The next divider is in 72, so the minutes start in 73.
constexpr int kCaptureColumn = 68;
constexpr int kMinutesColumn = 73;
constexpr size_t kMinutesWidth = 7;
constexpr char kDivider = '\xB3';

void Paint(int column, std::string_view text) {
    PaintCells({column, kScreenRows}, text, HasAnsiColour() ? kWhiteOnBlue : Screen.Attr);
}

std::string Field(std::string_view text, size_t width) {
    return ' ' + PadStr(text, width) + kDivider;
}

}  // namespace

void DrawStatusLine() {
    const std::string port = Session.LocalMode ? "LOCAL" : "COM" + FormatLongInt(Session.Call.ComPort);
    const std::string rate = Session.LocalMode ? "LOCAL" : FormatLongInt(Session.Call.Baud);
    const std::string line = Field(Session.StatusName, 37) +
                             Field("NODE" + FormatLongInt(Session.Status.NodeNumber), 8) + Field(port, 6) +
                             Field(rate, 7) + Field("", 4);
    Paint(1, PadStr(line, kScreenColumns));
    DrawCaptureField();
    DrawMinutesField();

    // Read before the window is set and put back after it.
    const Position cursor = CursorPosition();
    SetWindow(kDoorWindow);
    MoveCursor(cursor);
    ShowCursor();
}

void DrawCaptureField() {
    // The blank after ON covers the last letter of OFF.
    Paint(kCaptureColumn, CaptureOn() ? "ON " : "OFF");
}

void DrawMinutesField() {
    Paint(kMinutesColumn, FormatReal(GetTimeLeft() / kSecondsPerMinute, kMinutesWidth));
}

}  // namespace kvo
