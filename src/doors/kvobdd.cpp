// KVOBDD downloads the batch queue, and hangs up afterwards when asked to.
#include "doors/door_frame.h"
#include "engine/batch_queue.h"
#include "engine/batch_transfer.h"
#include "engine/engine_state.h"
#include "engine/modem.h"
#include "engine/protocol_chooser.h"
#include "platform/console.h"
#include "platform/signals.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {
namespace {

constexpr double kCountdownSeconds = 30;

// Runs its course whatever happens to the time limit or the carrier.
bool CountDownToHangUp() {
    PrintNotice("The system will disconnect in 30 seconds.");
    PrintLn("Press <ENTER> to disconnect now or the <SPACE BAR> to abort.");
    for (const LocalTime start = Now(); SecondsSince(start) <= kCountdownSeconds && !StopSignalled();) {
        const char key = PollKey();
        if (key == kEnter || key == ' ') return key == kEnter;
        WaitForInput();
    }
    return true;
}

void DownloadBatchQueue() {
    if (Engine.Queue.Count == 0) return PrintLn(kQueueEmpty);
    if (GetTimeLeft() < Engine.Queue.TotalTime) {
        PrintLn("Not enough time to download file(s) in the queue.");
        PrintLn("Please remove the files you do not want, and try again.");
        return;
    }
    const auto protocol = SelectProtocol<BatchProtocolRec>();
    if (!protocol || protocol->Command.View() == kQuitCommand || Session.LocalMode) return;

    PrintNotice("Batch download - " + DescribeBatchQueue());
    NewLine();
    Print(Colour::Prompt + "Hang up after transfer Y)es M)aybe N)o A)bort: ");
    const char answer = GetKeyInSet("ANYM");
    if (answer == 'A') return;

    TransferBatch(*protocol);
    if (answer == 'Y' || (answer == 'M' && CountDownToHangUp())) Session.ExitRequested = true;
    if (Session.ExitRequested) HangUpModem();
}

void RunBatchDownloadDoor() {
    GetLastSectionIndex();
    GetLastProtocolIndex<BatchProtocolRec>();
    DownloadBatchQueue();
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOBDD"}, {argv, argv + argc}, kvo::RunBatchDownloadDoor);
}
