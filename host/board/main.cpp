// A stand-in for the host BBS: the sample board, one call, and a menu of the ten doors.
#include "board/board.h"
#include "board/caller.h"
#include "board/setup.h"
#include "platform/program.h"
#include "platform/signals.h"
#include "platform/teletype.h"
#include "runtime/text.h"

namespace kvo::board {
namespace {

struct MenuItem {
    char Key;
    std::string_view Door;
    std::string_view Text;
};
// The keys are capitals because Serve converts what is typed before it looks here. Q must stay
// free, since Serve takes it as the wish to leave before it searches the table.
constexpr std::array<MenuItem, 10> kMenu{{
    {'L', "KVOLTD", "List this section"},
    {'S', "KVOSTD", "Search all sections for a file name"},
    {'F', "KVOFTD", "Find a text in the descriptions"},
    {'N', "KVONTD", "New files"},
    {'P', "KVONDD", "Set the date from which files are new"},
    {'D', "KVOFDD", "Download a file of this section"},
    {'V', "KVOBLD", "View the batch queue"},
    {'R', "KVOBRD", "Remove a file from the queue"},
    {'C', "KVOBCD", "Clear the queue"},
    {'B', "KVOBDD", "Download the queue"},
}};

void ShowMenu(const Caller& caller) {
    std::string text = "\nThe Sample Board\n\n";
    for (const auto& [key, door, label] : kMenu) {
        text += std::string("  ") + key + "  " + PadStr(label, 40).append(door) + '\n';
    }
    caller.Show(text + "  Q  Quit\n\nYour choice: ");
}

void OpenDoor(const Caller& caller, std::string_view door, const std::filesystem::path& drive) {
    // Port 0 stands for a local session and port 1 for the connection that Answer named COM1. The
    // record number is that of the second user, the ordinary caller.
    const DoorSys call{.ComPort = static_cast<uint8_t>(caller.IsRemote() ? 1 : 0),
                       .Baud = 57600,
                       .LockedBaud = 57600,
                       .TimeAllowed = kSecondsPerHour,
                       .GraphicsMode = "GR",
                       .UserRecordNumber = 1};
    // This must come before the door is started, because the door learns about the call from this
    // file. It is written anew for each door.
    WriteFile(drive / "BBS/DOOR.SYS", DoorSysText(call));
    if (caller.IsRemote()) caller.Show("\x1B[H\x1B[2J");
    RunCommandLine(std::string(door) + ".BAT");
    if (caller.IsRemote()) caller.Show("\x1B[0m");
}

void Serve(const Caller& caller, const std::filesystem::path& drive) {
    ShowMenu(caller);
    // The loop also ends when ReadKey has nothing more to give, as after a caller hangs up. A key
    // that is not on the menu is ignored without drawing the menu again.
    while (const auto typed = caller.ReadKey()) {
        const char key = ToUpper(*typed);
        if (key == 'Q' || key == Ctrl('C')) return caller.Show("Goodbye.\n");
        const auto* const item = std::ranges::find(kMenu, key, &MenuItem::Key);
        if (item == kMenu.end()) continue;
        OpenDoor(caller, item->Door, drive);
        ShowMenu(caller);
    }
}

void RunDemo(std::span<char*> arguments) {
    // The program's own name is already cut off, so one argument means a local session and two add
    // a port. Zero marks the local case internally; typed as a port it is refused, like 65536.
    const int32_t tcp_port = arguments.size() == 2 ? StrToLong(arguments[1]) : 0;
    const bool port_is_sound = arguments.size() == 1 || (tcp_port > 0 && tcp_port <= UINT16_MAX);
    if (!port_is_sound) throw std::runtime_error("Usage: demo BOARD-DIRECTORY [TCP-PORT]");
    // A relative path has to be resolved now, because SetUpBoard changes the current directory.
    const auto drive = std::filesystem::absolute(arguments[0]);
    CatchSignals();
    SetUpBoard(drive);
    // The empty braces make a Caller without a connection, which is the person at this terminal.
    if (tcp_port == 0) return Serve({}, drive);

    if (const auto caller = Caller::Answer(tcp_port)) {
        WriteOutput("A caller is on. While a door is open, its console is here.\n");
        Serve(*caller, drive);
        WriteOutput("The caller has gone.\n");
    }
}

}  // namespace
}  // namespace kvo::board

int main(int argc, char** argv) {
    try {
        kvo::board::RunDemo(std::span(argv, argc).subspan(1));
        return 0;
    } catch (const std::exception& error) {
        kvo::WriteError(std::string(error.what()) + '\n');
        return 1;
    }
}
