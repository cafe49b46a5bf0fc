#include "engine/outside_programs.h"

#include "engine/accounting.h"
#include "engine/engine_state.h"
#include "engine/screen_region.h"
#include "platform/console.h"
#include "platform/dos_error.h"
#include "platform/fossil.h"
#include "platform/program.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/status_line.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Time enough to end by itself for a protocol whose caller hung up at the last byte.
constexpr std::chrono::seconds kProtocolGrace{10};
constexpr uint64_t kLargestExtractedFile = 8'000'000;

int ExecRedirected(std::string command, const Limits& limits) {
    const ConsoleLoan loan;
    const auto output_name = TakeRedirectTarget(command, '>');
    const auto input_name = TakeRedirectTarget(command, '<');
    std::optional<File> input;
    std::optional<File> output;
    // Input first: when it is missing, the output file is left alone.
    const bool redirected = Succeeds([&] {
        if (input_name) input.emplace(*input_name, OpenMode::Read);
        if (output_name) output.emplace(*output_name, OpenMode::Create);
    });
    if (!redirected) return kNotStarted;
    return RunCommandLine(
        command, {.Input = input ? &*input : nullptr, .Output = output ? &*output : nullptr}, limits);
}

int RunExternalCommand(const std::string& command, const Limits& limits) {
    const Position cursor = CursorPosition();
    const ScreenSaveBuffer screen = OpenFramedWindow(kWholeScreen, kGrey, 0);
    DrawStatusLine();

    const int exit_code = ExecRedirected(command, limits);
    if (exit_code == kNotStarted) TellSysopLine("Unable to start or redirect: " + command);
    PurgeFossilInput();
    PurgeFossilOutput();
    CheckCarrier();

    RestoreScreenRegion(screen);
    MoveCursor(cursor);
    SetLocalAttr(Session.CurAttr);
    DrawStatusLine();
    return exit_code;
}

// For a program that may change the caller's or the system's record.
int RunWithRecordsShared(const std::string& command, const Limits& limits = {}) {
    CheckRecordsWritable();
    const int exit_code = RunExternalCommand(command, limits);
    ReloadRecords();
    return exit_code;
}

}  // namespace

std::optional<std::string> TakeRedirectTarget(std::string& command, char sign) {
    const size_t place = command.find(sign);
    if (place == std::string::npos) return std::nullopt;
    const std::string_view after_sign = TrimLeft(Slice(command, place + 1));
    std::string target(CutAtFirstSpace(after_sign));
    command = command.substr(0, place).append(after_sign.substr(target.size()));
    return target;
}

int RunProtocolCommand(const std::string& command) {
    CarrierWatch carrier;
    return RunWithRecordsShared(command,
                                {.MustStop = [&] { return carrier.HasBeenGoneFor(kProtocolGrace); }});
}

void RunExtractor(const std::string& command) {
    RunExternalCommand(command + " <NUL", {.LargestFile = kLargestExtractedFile, .MayOpenTerminal = false});
}

void RunPostDownload() {
    const std::string path = BbsFilePath("POSTDL.BAT");
    if (!FileExists(path)) return;
    RunWithRecordsShared(path + ' ' + FormatLongInt(Session.Call.LockedBaud) + ' ' +
                         FormatLongInt(Session.Call.ComPort) + ' ' + FormatLongInt(Session.User.UserNumber));
}

}  // namespace kvo
