// KVOBLD lists the batch queue.
#include "doors/door_frame.h"
#include "engine/batch_queue.h"
#include "engine/engine_state.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/paged_display.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Sets the text of the pause prompt. True when the list is to end with that prompt.
bool ReadListOptions() {
    bool use_pause = false;
    for (const std::string& line : ReadConfigLines(Session.ModuleName)) {
        if (SettingOf(line, "USE_PAUSE")) use_pause = true;
        if (const auto text = SettingOf(line, "PAUSE_MSG")) Session.PausePromptText = *text;
    }
    return use_pause;
}

struct Figures {
    int Points = 0;
    int64_t Bytes = 0;
    double Seconds = 0;
};

std::string FormatFigures(const Figures& figures) {
    return ' ' + (Colour::Prompt + PadStr(FormatLongInt(figures.Points), 4)) + ' ' +
           PadStr(FormatLongInt(figures.Bytes), 7) + ' ' + (Colour::Question + SecondsToHMS(figures.Seconds));
}

void ShowBatchQueue() {
    DisplayFlags flags;
    DisplayWrappedLine(Colour::Prompt + "##:Filename.Ext Pts  Bytes   hh:mm:ss", flags);
    Figures total;
    int number = 0;
    for (const BatchQueueEntry& entry : Engine.Queue.InUse()) {
        std::string line =
            Colour::Normal + PadStr(FormatLongInt(++number), 2) + ':' + (Colour::Title + entry.Name.View());
        line += FormatFigures({entry.PointCost, entry.Size, entry.Time});
        if (IsFreeSection(entry.Section)) line += Colour::Answer + " <No-Ratio>";
        DisplayWrappedLine(line, flags, Author::Uploader);
        total = {total.Points + entry.PointCost, total.Bytes + entry.Size, total.Seconds + entry.Time};
    }
    DisplayWrappedLine(Colour::Prompt + "                ---- ------- --------", flags);
    DisplayWrappedLine(Colour::Total + "Totals:        " + FormatFigures(total), flags);
}

void RunBatchListDoor() {
    GetLastSectionIndex();
    const bool use_pause = ReadListOptions();
    if (!FileExists(BatchQueuePath())) return PrintLn(kQueueEmpty);
    ShowBatchQueue();
    if (use_pause) PauseForKey();
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVOBLD", .PausePaging = true, .Queue = kvo::QueueUse::Read},
                        {argv, argv + argc}, kvo::RunBatchListDoor);
}
