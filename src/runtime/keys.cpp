/*
 * Gets keys from the local keyboard and the remote line, and ends the session when its limits are
 * passed. GetKey takes a waiting key at once through TakeWaitingKey or else enters AwaitKey, which
 * polls while it checks time, carrier and inactivity. Session.ExitRequested is the shared signal
 * to stop: the waits set it or see it set, then return a default answer instead of blocking.
 * Prompts are built on AwaitOneOf. The two local waits stand apart and use neither the remote line
 * nor the session's limits.
 */
#include "runtime/keys.h"

#include <utility>

#include "platform/console.h"
#include "platform/fossil.h"
#include "platform/keyboard.h"
#include "platform/signals.h"
#include "runtime/capture.h"
#include "runtime/output.h"
#include "runtime/screen_snapshot.h"
#include "runtime/session.h"
#include "runtime/status_line.h"

namespace kvo {
namespace {

constexpr double kTimeStep = 5 * kSecondsPerMinute;

// Keys that were typed ahead skip the checks of the wait. More than this in a row are a flood.
constexpr int64_t kMostTypedAhead = 256;
// AwaitKey sets this back to 0 and TakeWaitingKey counts it up.
int64_t keys_since_wait = 0;

void LeaveWith(const std::string& reason) {
    // A page pause here would wait for a key, and find the same reason to leave again.
    Session.PausePaging = false;
    SetWindow(kWholeScreen);
    SetColors(kGrey);
    ClearScreen();
    PrintLn(reason + ", exiting to " + Session.Status.BbsName.Text() + "...");
    NewLine();
    Delay(std::chrono::seconds(1));
    Session.ExitRequested = true;
}

// Running out of time doesn't end a chat, but the carrier is checked even then.
void CheckTimeExpired() {
    if (GetTimeLeft() <= 0 && !Session.InChat) LeaveWith("Time expired");
    CheckCarrier();
}

void AdjustTime(double seconds) {
    Session.SysopTimeAdjust += seconds;
    DrawMinutesField();
}

// During a chat the key only drops the flag. Otherwise the chat runs to its end inside this call,
// and the saved screen is put back afterwards.
void ToggleChat() {
    if (Session.InChat) {
        Session.InChat = false;
        return;
    }
    const ScreenSnapshot screen = SaveScreen();
    Session.RunChat(Session.Config);
    RestoreScreen(screen);
}

// Keys that act here return kNoKey, so a running wait goes on and its idle time isn't reset. Only
// the chat key ends the wait, so that the prompt learns of it; while a file is being typed it is
// ignored.
char HandleSysopKey(ScanCode key) {
    switch (key) {
        case ScanCode::F5: Session.ExitRequested = true; break;
        case ScanCode::F7: AdjustTime(-kTimeStep); break;
        case ScanCode::F8: AdjustTime(kTimeStep); break;
        case ScanCode::Home:
            ToggleChatCapture();
            DrawCaptureField();
            break;
        case ScanCode::CtrlF10:
            if (Session.TypingFile) break;
            ToggleChat();
            return kChatKey;
        case ScanCode::Other: break;
    }
    return kNoKey;
}

void RefreshEachMinute() {
    if (SecondsSince(Session.LastStatusRefresh) < kSecondsPerMinute) return;
    if (Session.InChat && !Session.TypingFile) Session.RefreshChatClock();
    DrawMinutesField();
    Session.LastStatusRefresh = Now();
}

// The limits on one wait for a key.
struct IdleWatch {
    LocalTime Start = Now();
    bool Warned = false;

    void Check() {
        const double idle_minutes = SecondsSince(Start) / kSecondsPerMinute;
        if (idle_minutes > Session.Status.InactivityMinutes) LeaveWith("No activity");
        // The exchange lets the bell ring once in a wait. With a warning at 3 minutes and a limit
        // of 5, it rings just after 3 and the session ends just after 5.
        if (idle_minutes > Session.Status.InactivityWarnMinutes && !std::exchange(Warned, true)) {
            PutChar(kBell);
        }
        // In a local call whose input has ended, nobody is left to answer.
        if (Session.LocalMode && KeyboardEnded()) Session.ExitRequested = true;
    }
};

char AwaitKey() {
    keys_since_wait = 0;
    IdleWatch idle;
    while (!Session.ExitRequested) {
        CheckTimeExpired();
        // The check above may just have ended the session, and then no further key should be
        // taken.
        if (Session.ExitRequested) break;
        const char key = PollKey();
        if (key == kNoKey) idle.Check();
        RefreshEachMinute();
        CheckCarrier();
        if (key != kNoKey) return key;
        if (!Session.ExitRequested) WaitForInput();
    }
    return kNoKey;
}

char TakeWaitingKey() {
    // The first 256 keys in a row pass unchecked; from the 257th on, each one checks time and
    // carrier until a real wait resets the count.
    if (++keys_since_wait > kMostTypedAhead) CheckTimeExpired();
    return Session.ExitRequested ? kNoKey : PollKey();
}

char MapDelToBackspace(char key) {
    return key == kDelete ? kBackspace : key;
}

// `keys` must hold upper-case characters and not be empty. The flag is tested again after GetKey
// because the session can end during that wait; the first of `keys` is then the answer, so the
// harmless choice belongs there.
char AwaitOneOf(std::string_view keys) {
    while (!Session.ExitRequested) {
        const char key = ToUpper(GetKey());
        if (IsOneOf(key, keys) && !Session.ExitRequested) return key;
    }
    return keys.front();
}

// Anything but 'Y' counts as No, including Enter, and so does a session that is ending.
bool GetAnswer(std::string_view keys, bool ends_line) {
    const bool yes = AwaitOneOf(keys) == 'Y';
    const std::string echo = Colour::Answer + (yes ? "Yes" : "No");
    if (ends_line) {
        PrintLn(echo);
    } else {
        Print(echo + Colour::Normal);
    }
    return yes && !Session.ExitRequested;
}

}  // namespace

bool NoKeyWaiting() {
    // A caller who never stops typing never lets us reach the checks of the wait.
    if (StopSignalled()) Session.ExitRequested = true;
    if (Session.ExitRequested) {
        PurgeFossilInput();
        // Sends GetKey into AwaitKey, whose loop then doesn't run, so it returns kNoKey at once.
        return true;
    }
    return !KeyPressed() && (Session.LocalMode || !HasFossilChar());
}

char PollKey() {
    if (KeyPressed()) {
        Session.LastKeyWasLocal = true;
        const char key = ReadKey();
        // An extended key comes as two reads. The second must be taken here, or its scan code
        // would pass for an ordinary key next time.
        return key == kExtendedKey ? HandleSysopKey(static_cast<ScanCode>(ReadKey())) : key;
    }
    if (Session.LocalMode || !HasFossilChar()) return kNoKey;
    Session.LastKeyWasLocal = false;
    return ReceiveFossilChar();
}

char GetKey() {
    Session.LineCount = 0;
    return MapDelToBackspace(NoKeyWaiting() ? AwaitKey() : TakeWaitingKey());
}

char GetKeyPastChat() {
    char key = kChatKey;
    while (key == kChatKey) key = GetKey();
    return key;
}

char GetKeyInSet(std::string_view keys) {
    const char key = AwaitOneOf(keys);
    PrintLn({&key, 1});
    return key;
}

bool AskYesNo(std::string_view question) {
    Print(Colour::Question + question + " (Y/[N])? " + Colour::Normal);
    // 'N' stands first because AwaitOneOf falls back on the first key when the session ends.
    return GetAnswer(std::string{'N', 'Y', kEnter, kCtrlN}, true);
}

bool GetYesNoInline() {
    return GetAnswer(std::string{'N', 'Y', kEnter}, Session.MessageEndsLine);
}

char WaitLocalKey() {
    while (!KeyPressed()) {
        if (KeyboardEnded() || StopSignalled()) return kNoKey;
        WaitForKeyboard();
    }
    const char key = ReadKey();
    // Discards the scan code, so the next read doesn't mistake it for a key.
    if (key == kExtendedKey) ReadKey();
    return key;
}

char WaitLocalKeyInSet(std::string_view keys) {
    char key = kNoKey;
    while (!IsOneOf(key, keys)) {
        // If input ends during the wait, WaitLocalKey gives kNoKey and the next round takes the
        // first of `keys`, which ends the loop. `keys` must therefore not be empty.
        key = KeyboardEnded() || StopSignalled() ? keys.front() : ToUpper(WaitLocalKey());
    }
    WriteLocalLine({&key, 1});
    return key;
}

}  // namespace kvo
