#include "engine/sysop_log.h"

#include "platform/dos_error.h"
#include "platform/text_file.h"
#include "runtime/halt.h"
#include "runtime/host_files.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr std::string_view kLogName = "SYSOP.LOG";

}  // namespace

void WriteSysopLog(std::string_view line) {
    // A line end or an end mark from a damaged record must not forge a line or hide the rest.
    std::string entry = "   " + std::string(line.substr(0, kLongestText));
    std::ranges::replace_if(
        entry, [](char c) { return c == '\r' || c == '\n' || c == kEndOfFileMark; }, '?');

    const std::string path = BuildDataFilePath(Session.Status, kLogName);
    std::optional<TextWriter> log;
    if (!Succeeds([&] { log.emplace(path, OpenMode::Append); })) {
        ReportFailure(File::TryOpen(path, OpenMode::Read) ? "append" : "create", kLogName);
        Fatal("close", kLogName);
    }
    if (!Succeeds([&] { log->WriteLine(entry); })) CloseAndHalt(*log, "write", kLogName);
    CloseOrHalt(*log, kLogName);
}

}  // namespace kvo
