/*
 * Fills the global Session at the start of a call and works out the time that remains. InitDoor
 * depends on its order: the status record leads to the user and modem records, and the line is
 * opened with values from the files. The clock functions then work from SessionStart.
 */
#include "runtime/session.h"

#include <cmath>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/fossil.h"
#include "platform/ports.h"
#include "runtime/capture.h"
#include "runtime/halt.h"
#include "runtime/host_files.h"
#include "runtime/status_line.h"

namespace kvo {
namespace {

[[noreturn]] void HaltWithoutDriver(int port) {
    TellSysopLine("Fossil Driver Not Detected!");
    if (const auto value = GetEnvironment(PortVariable(port))) {
        TellSysopLine(PortVariable(port) + '=' + *value + " is no terminal or socket that can be opened.");
    }
    throw Halt{};
}

void InitComm(const DoorSys& call) {
    // Port 0 is a local call, and LocalMode keeps its default of true.
    if (call.ComPort == 0) return;
    if (!InitFossil(call.ComPort)) HaltWithoutDriver(call.ComPort);
    SetFossilPatience(std::chrono::minutes(Session.Status.InactivityMinutes));
    if (call.DataBits == 7 || call.DataBits == 8) {
        // With 7 data bits, any mode other than "7E" gets odd parity.
        const Parity seven_bit_parity = call.GraphicsMode == "7E" ? Parity::Even : Parity::Odd;
        SetFossilLine({.DataBits = call.DataBits,
                       .Parity = call.DataBits == 8 ? Parity::None : seven_bit_parity,
                       .TwoStopBits = true,
                       .Rate = call.LockedBaud});
    }
    // Set last, because from here on SendRemote and CheckCarrier use the line.
    Session.LocalMode = false;
}

}  // namespace

void InitDoor(std::string_view bbs_path) {
    Session.Config = ReadChatConfig(Session.ModuleName);
    Session.Call = ReadDoorSys(bbs_path);
    Session.Status = ReadStatusRec(bbs_path);
    Session.User = ReadUserRec(Session.Status, Session.Call.UserRecordNumber);
    Session.Modem = ReadModemRec(Session.Status);
    Session.StatusName = Session.User.Name.View();
    InitComm(Session.Call);
    if (Session.Status.CaptureAtStart) ToggleChatCapture();
    // Must precede the drawing, which shows the minutes counted from SessionStart.
    Session.SessionStart = Session.LastStatusRefresh = Now();
    DrawStatusLine();
}

double SecondsSince(LocalTime start) {
    // A clock that was set back counts as no time passed.
    return std::max(std::chrono::duration<double>(Now() - start).count(), 0.0);
}

double GetElapsedMinutes(LocalTime start) {
    return std::round(SecondsSince(start) / kSecondsPerMinute);
}

double GetTimeLeft() {
    // With 3600 seconds allowed, 89 seconds of use leave 3540 and 90 leave 3480. The result can
    // fall below 0.
    return Session.Call.TimeAllowed + Session.SysopTimeAdjust + Session.ChatCredit -
           GetElapsedMinutes(Session.SessionStart) * kSecondsPerMinute;
}

}  // namespace kvo
