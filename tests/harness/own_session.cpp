/*
 * Sets up the runtime's global state inside the test process, with a socket pair in place of the
 * caller's modem line. Type and Sent work the near end, while LocalRow reads the local screen.
 */
#include "harness/own_session.h"

#include <unistd.h>

#include "board/board.h"
#include "engine/engine_state.h"
#include "platform/environment.h"
#include "platform/fossil.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo::test {

OwnSession::OwnSession() {
    ReplaceWithNullDevice(STDIN_FILENO);
    // Has to come before InitFossil(1) below, whose result decides LocalMode. The globals are
    // assigned afresh because tests in one process share them.
    SetEnvironment("KVO_COM1", "fd:" + FormatLongInt(line_.Far.Number()));
    const board::Board board;
    Screen = {};
    Engine = {.BbsPath = board::kBbsPath};
    Session = {.Call = {.ComPort = 1, .Baud = 9600, .LockedBaud = 19200, .TimeAllowed = 3600},
               .Status = board.Status,
               .User = board.Users[1],
               .Modem = board.Modem,
               .LocalMode = !InitFossil(1),
               .SessionStart = Now(),
               .LastStatusRefresh = Now(),
               .PausePaging = false};
    SetWindow(kDoorWindow);
}

void OwnSession::Type(std::string_view keys) const {
    WriteAll(line_.Near.Number(), keys);
    // After a flush, the next question is put to the line itself.
    line::Flush();
}

std::string OwnSession::Sent() const {
    // Pushes out what the runtime still holds, so that the read below finds it.
    line::Flush();
    return ReadAvailable(line_.Near).value_or("");
}

std::string LocalRow(int row) {
    std::string text;
    // Rows count from 1; a row off the screen throws from at().
    for (const Cell& cell : Screen.Cells.at(row - 1)) text += cell.Character;
    return std::string(TrimRight(text));
}

}  // namespace kvo::test
