#include "chat/chat_session.h"

#include "chat/chat_help.h"
#include "chat/chat_opening.h"
#include "chat/chat_screen.h"
#include "platform/console.h"
#include "platform/fossil.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/scoped_value.h"
#include "runtime/capture.h"
#include "runtime/info_codes.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/paged_display.h"
#include "runtime/session.h"
#include "runtime/status_line.h"
#include "runtime/text.h"

namespace kvo {
namespace {

using namespace std::chrono_literals;

constexpr double kSecondsToCancelExit = 4;
constexpr std::string_view kTypeCommand = "//TYPE";

struct Chat {
    const ChatConfig& Config;
    ChatWindow Sysop;
    ChatWindow Caller;
    LocalTime ChatStart = Now();
    SysopHelp SysopHelpOpen;
    bool UserHelpOpen = false;
    const ChatWindow* LastCaptured = nullptr;  // whose header stands last in the capture file

    // The window of whoever typed last.
    ChatWindow& Active() { return Session.LastKeyWasLocal ? Sysop : Caller; }
    [[nodiscard]] double Duration() const { return GetElapsedMinutes(ChatStart) * kSecondsPerMinute; }
};

void Repaint(Chat& chat) {
    const bool sysop_on_top = !chat.Config.SysopBottom;
    const ChatWindow& top = sysop_on_top ? chat.Sysop : chat.Caller;
    const ChatWindow& bottom = sysop_on_top ? chat.Caller : chat.Sysop;
    DrawChatScreen(top.Name, bottom.Name, chat.Config.LineStyle, chat.Duration());
    RedrawChatWindow(top);
    RedrawChatWindow(bottom);
    GotoXY(chat.Active().Cursor());
}

void RefreshClock(Chat& chat) {
    DrawChatClock(chat.Duration());
    GotoXY(chat.Active().Cursor());
    SetChatColor(chat.Active().Color);
}

void StartAfresh(Chat& chat) {
    ResetChatWindow(chat.Sysop);
    ResetChatWindow(chat.Caller);
    chat.UserHelpOpen = false;
    chat.LastCaptured = nullptr;
    Repaint(chat);
}

void ClearBothWindows(Chat& chat) {
    for (ChatWindow* window : {&chat.Sysop, &chat.Caller}) {
        window->Color = window->BaseColor;
        window->KeptColor.reset();
    }
    StartAfresh(chat);
}

void ShellToDos(Chat& chat) {
    // The file is the sysop's permission for a shell; it is never run.
    if (!SearchPath("SHELLLOC.BAT")) return;
    SetChatColor(chat.Caller.Color);
    SendRemote(CursorSequence({2, chat.Caller.Cursor().Y}) + chat.Config.ShellString);
    SetLocalAttr(kGrey);
    ClearWindow();
    WriteLocalLine("Type EXIT\x11\xC4\xD9 to return to K.V.O. Split Screen Chat v1.1 Beta");
    {
        const ConsoleLoan loan;
        RunCommandLine(kInterpreterName);
    }
    PurgeFossilInput();
    Repaint(chat);
}

bool ExitIsCancelled() {
    const LocalTime start = Now();
    while (!KeyPressed() && !Session.ExitRequested && SecondsSince(start) < kSecondsToCancelExit) {
        WaitForKeyboard();
    }
    return KeyPressed();
}

void TypeFileForChat(Chat& chat, std::string_view path) {
    SetColors(kGrey);
    ClearScreen();
    Session.PausePaging = Session.TypingFile = true;
    DisplayFile(path, TextFlow::PerLine);
    Session.PausePaging = Session.TypingFile = false;
    StartAfresh(chat);
}

// Clears the line when its command has cleared the screen.
void RunLineCommand(Chat& chat, const ChatWindow& window, std::string& line) {
    const std::string_view path = Slice(line, kTypeCommand.size() + 1);
    if (line == "@") {
        Session.InChat = ExitIsCancelled();
    } else if (EqualIgnoringCase(line, "//BEEP")) {
        PutChar(kBell);
        Delay(125ms);
        PutChar(kBell);
    } else if (&window == &chat.Sysop && StartsWithIgnoringCase(line, kTypeCommand) && !path.empty()) {
        TypeFileForChat(chat, path);
        line.clear();
    }
}

void CaptureLine(Chat& chat, const ChatWindow& window, std::string_view line) {
    if (chat.LastCaptured != &window) {
        WriteCaptureLine();
        WriteCaptureLine('[' + UpperCase(window.Name) + ']');
    }
    WriteCaptureLine(line);
    chat.LastCaptured = CaptureOn() ? &window : nullptr;
}

void EndChatLine(Chat& chat, ChatWindow& window) {
    std::string line = CommitChatLine(window, chat.Config.ScrollLines);
    RunLineCommand(chat, window, line);
    CaptureLine(chat, window, line);
    StartChatLine(window);
}

void HandleEditingKey(Chat& chat, ChatWindow& window, char key) {
    switch (key) {
        case kEnter: EndChatLine(chat, window); break;
        case kBackspace: EraseChatChar(window); break;
        case Ctrl('I'): InsertChatTab(window); break;
        case kCtrlP: SelectChatColor(window); break;
        case Ctrl('W'): EraseChatWord(window); break;
        case kCtrlX: EraseChatLine(window); break;
        case Ctrl('R'):
            ClearChatWindow(window);
            if (chat.LastCaptured == &window) chat.LastCaptured = nullptr;
            break;
        default:
            if (!IsControl(key)) TypeChatChar(window, key);
    }
    if (window.IsFull() && !Session.ExitRequested) {
        WrapChatLine(window);
        EndChatLine(chat, window);
    }
}

void HandleKey(Chat& chat, char key) {
    ChatWindow& window = chat.Active();
    const bool from_sysop = &window == &chat.Sysop;
    const bool own_box_open = from_sysop ? chat.SysopHelpOpen.has_value() : chat.UserHelpOpen;
    const bool no_box_open = !chat.SysopHelpOpen && !chat.UserHelpOpen;

    if (key == kBell) PutChar(kBell);
    if (key == Ctrl('O') && from_sysop) ToggleSysopHelp(chat.SysopHelpOpen, window, chat.Config.LineStyle);
    if (key == Ctrl('U') && !from_sysop) ToggleUserHelp(chat.UserHelpOpen, window, chat.Config.LineStyle);
    if (key == Ctrl('B') && no_box_open) ClearBothWindows(chat);
    if (key == Ctrl('S') && no_box_open) Repaint(chat);
    if (key == Ctrl('D') && no_box_open && from_sysop) ShellToDos(chat);
    if (!own_box_open) HandleEditingKey(chat, window, key);
}

void Converse(Chat& chat) {
    Session.LastKeyWasLocal = true;
    Repaint(chat);
    ShowGreeting(chat.Sysop, ExpandInfoCodes(chat.Config.HelloString));
    GotoXY(chat.Sysop.Cursor());
    while (Session.InChat && !Session.ExitRequested) {
        const char key = GetKey();
        HandleKey(chat, key);
        CheckCarrier();
        // What was being said when the door had to end still belongs in the capture.
        if (Session.ExitRequested && Session.InChat && key != kEnter) EndChatLine(chat, chat.Active());
    }
}

void CloseChat(const Chat& chat) {
    Session.ChatCredit += SecondsSince(chat.ChatStart);
    Session.InChat = false;
    if (Session.ExitRequested) {
        WriteCaptureLine();
        WriteCaptureLine("<HANGUP>");
    }
    if (CaptureOn()) ToggleChatCapture();
    PurgeFossilInput();
    PurgeFossilOutput();
    ForceTextAttr(kGrey);
    DrawStatusLine();
}

}  // namespace

void RunSplitScreenChat(const ChatConfig& config) {
    RequireRemoteAnsi();
    Chat chat{.Config = config,
              .Sysop = {.BorderRow = config.SysopBottom ? kBottomBorderRow : kTopBorderRow,
                        .Name = SelectChatSysop(config),
                        .BaseColor = Session.Status.SysopChatColor},
              .Caller = {.BorderRow = config.SysopBottom ? kTopBorderRow : kBottomBorderRow,
                         .Name = ProperCase(Session.StatusName),
                         .BaseColor = Session.Status.UserChatColor}};
    PurgeFossilInput();
    const ScopedValue prompt_column(Session.Column, 0);
    const ScopedValue clock(Session.RefreshChatClock, [&chat] { RefreshClock(chat); });
    Session.InChat = true;
    Converse(chat);
    CloseChat(chat);
}

}  // namespace kvo
