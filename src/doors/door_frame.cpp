#include "doors/door_frame.h"

#include "chat/chat_session.h"
#include "engine/batch_queue.h"
#include "engine/engine_state.h"
#include "runtime/halt.h"
#include "runtime/session.h"

namespace kvo {

int RunDoor(const Door& door, const std::vector<std::string>& arguments, void (*work)()) {
    return RunWithExitProcedure([&] {
        Session.ModuleName = door.ModuleName;
        Session.PausePaging = door.PausePaging;
        Session.RunChat = RunSplitScreenChat;
        ParseCommandLine(door.ModuleName, door.CommandLine, std::span(arguments).subspan(1));
        InitDoor(Engine.BbsPath);

        if (door.Queue != QueueUse::None) LoadBatchQueue();
        try {
            work();
        } catch (const Halt& halt) {
            if (!halt.Orderly) throw;
        }
        if (door.Queue == QueueUse::Rewrite) SaveBatchQueue();
    });
}

}  // namespace kvo
