// KVOBCD clears the batch queue.
#include "doors/door_frame.h"
#include "engine/batch_queue.h"
#include "platform/directory.h"
#include "runtime/host_files.h"
#include "runtime/keys.h"
#include "runtime/output.h"

namespace kvo {
namespace {

void RunBatchClearDoor() {
    if (!FileExists(BatchQueuePath())) return PrintLn(kQueueEmpty);
    if (AskYesNo("Clear batch download queue")) EraseFile(BatchQueuePath());
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOBCD", .Queue = kvo::QueueUse::Read}, {argv, argv + argc},
                        kvo::RunBatchClearDoor);
}
