// KVONDD sets the caller's limiting date for new files.
#include "doors/door_frame.h"
#include "engine/limiting_date.h"
#include "engine/line_editor.h"
#include "runtime/output.h"

namespace kvo {
namespace {

// Gives back the date to store: the typed one when it is valid, otherwise the one passed in. The
// door therefore saves a date whatever the caller types.
std::string EnterLimitingDate(std::string date) {
    PrintLn("Enter limiting date for new files.");
    PrintLn("Date is currently set to " + date);
    NewLine();
    Print(Colour::Prompt + "(mm/dd/yy): " + Colour::Normal);
    const std::string typed = InputLine(decltype(LimitingDateRec::Date)::kCapacity, {.DateField = true});
    // Day number 0 marks an entry that is no valid date. An empty entry keeps the current date
    // too, but without a complaint.
    if (ValidDateToDayNumber(typed) != 0) {
        date = typed;
    } else if (!typed.empty()) {
        PrintNotice("Illegal date");
    }
    PrintNotice("Limiting date set at " + date);
    return date;
}

void RunLimitingDateDoor() {
    const LimitingDate loaded = LoadLimitingDate();
    SaveLimitingDate(loaded, EnterLimitingDate(loaded.Date));
}

}  // namespace
}  // namespace kvo

int main(int argc, char** argv) {
    return kvo::RunDoor({.ModuleName = "KVONDD", .Queue = kvo::QueueUse::None}, {argv, argv + argc},
                        kvo::RunLimitingDateDoor);
}
