#include "runtime/screen_snapshot.h"

#include <span>

#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {

ScreenSnapshot SaveScreen() {
    return {.Cells = Screen.Cells, .Cursor = CursorPosition(), .CurAttr = Session.CurAttr};
}

void RestoreScreen(const ScreenSnapshot& snapshot) {
    ClearScreen();
    // No line ends are sent: both screens wrap. The wrap after the last row must not scroll.
    SetWindow(kWholeScreen);
    GotoXY({1, 1});
    for (const ScreenRow& row : std::span(snapshot.Cells).first(kDoorWindow.Y2)) {
        for (const Cell& cell : row) {
            SetTextAttr(cell.Attr);
            Print({&cell.Character, 1});
        }
        SetTextAttr(kGrey);
    }
    SetWindow(kDoorWindow);
    GotoXY(snapshot.Cursor);
    SetTextAttr(snapshot.CurAttr);
    ShowCursor();
}

}  // namespace kvo
