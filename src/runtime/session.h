// The call that this door is serving.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/screen.h"
#include "runtime/door_sys.h"
#include "runtime/host_records.h"
#include "runtime/module_config.h"

namespace kvo {

// The door's text; the row below it holds the status line.
constexpr Rectangle kDoorWindow{1, 1, kScreenColumns, kScreenRows - 1};

struct SessionState {
    std::string ModuleName;
    DoorSys Call;
    StatusRec Status;
    UserRec User;
    ModemRec Modem;
    ChatConfig Config;
    std::string StatusName;
    bool LocalMode = true;

    // The one signal to leave. Nothing clears it: output stops, every question takes its default,
    // and the door ends along its normal way.
    bool ExitRequested = false;

    LocalTime SessionStart;
    LocalTime LastStatusRefresh;
    double SysopTimeAdjust = 0;  // seconds
    double ChatCredit = 0;       // seconds

    Attribute CurAttr = kGrey;  // as last applied to both screens
    int LineCount = 0;          // line feeds since the last page break or key wait
    int Column = 0;
    bool PausePaging = true;
    std::string PausePromptText = "[PAUSE]";
    bool MessageEndsLine = true;

    bool InChat = false;
    bool TypingFile = false;
    bool LastKeyWasLocal = false;
    std::function<void(const ChatConfig&)> RunChat;  // what Ctrl-F10 calls
    std::function<void()> RefreshChatClock;          // set while a chat runs
};
inline SessionState Session;

// Reads the door's and the host's files, opens the line and draws the status line, or halts.
void InitDoor(std::string_view bbs_path);

inline bool HasOption(UserOption option) {
    return Session.User.Options.Has(option);
}
inline bool HasAnsi() {
    return HasOption(UserOption::Ansi);
}
inline bool HasAnsiColour() {
    return HasAnsi() && HasOption(UserOption::Colour);
}

double SecondsSince(LocalTime start);
// Whole minutes, rounded half up.
double GetElapsedMinutes(LocalTime start);
// Seconds, moving in whole minutes.
double GetTimeLeft();

}  // namespace kvo
