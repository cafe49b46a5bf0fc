// KVOBRD removes one entry from the batch queue.
#include "doors/door_frame.h"
#include "engine/batch_queue.h"
#include "engine/engine_state.h"
#include "engine/line_editor.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/text.h"

namespace kvo {
namespace {

void RunBatchRemoveDoor() {
    if (!FileExists(BatchQueuePath())) return PrintLn(kQueueEmpty);
    Print(Colour::Prompt + "Number of file to remove from download queue (1-" +
          FormatLongInt(Engine.Queue.Count) + ",<CR>=Quit): ");
    if (RemoveBatchEntry(StrToLong(InputUpper(2)))) PrintNotice("File deleted out of download queue.");
    if (Engine.Queue.Count == 0) PrintNotice("Batch download queue is now empty.");
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOBRD", .PausePaging = true}, {argv, argv + argc},
                        kvo::RunBatchRemoveDoor);
}
