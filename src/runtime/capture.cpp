/*
 * Appends chat lines to CHAT.MSG through one optional writer, whose presence is itself the on or
 * off state.
 */
#include "runtime/capture.h"

#include "platform/dos_error.h"
#include "platform/text_file.h"
#include "runtime/session.h"

namespace kvo {
namespace {

std::optional<TextWriter> capture_file;

}  // namespace

bool CaptureOn() {
    return capture_file.has_value();
}

void ToggleChatCapture() {
    if (CaptureOn()) {
        capture_file.reset();
        return;
    }
    const StatusRec& status = Session.Status;
    const std::string directory = status.UseAltDataDir ? status.AltDataDir.Text() : status.MainDataDir.Text();
    // When the opening fails, capture_file stays empty, so capture is still off and the header
    // lines below go nowhere.
    Succeeds([&] { capture_file.emplace(directory + "CHAT.MSG", OpenMode::Append); });

    const std::string date = FormatLongDateTime();
    WriteCaptureLine();
    WriteCaptureLine();
    WriteCaptureLine(date);
    WriteCaptureLine(std::string(date.size(), '='));
}

void WriteCaptureLine(std::string_view line) {
    if (CaptureOn()) Succeeds([&] { capture_file->WriteLine(line); });
}

}  // namespace kvo
