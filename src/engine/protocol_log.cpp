#include "engine/protocol_log.h"

#include "platform/directory.h"
#include "platform/drives.h"
#include "platform/text_file.h"
#include "runtime/halt.h"
#include "runtime/text.h"

namespace kvo {

bool ProtocolLog::MakeWay() const {
    if (LogFile.empty() || EraseInEveryCase(LogFile) || !IsKept()) return true;
    ReportFailure("erase", NamePart(LogFile));
    return false;
}

std::optional<std::vector<std::string>> ProtocolLog::Read() const {
    auto log = IsKept() ? TextReader::TryOpen(LogFile) : std::nullopt;
    if (!log) return std::nullopt;
    std::vector<std::string> lines;
    while (auto line = log->ReadLine(kLongestText)) lines.push_back(*std::move(line));
    log->Close();
    return lines;
}

void ProtocolLog::AppendToCopy(const std::vector<std::string>& lines) const {
    TextWriter copy(LogCopyFile, OpenMode::Append);
    for (const std::string& line : lines) copy.WriteLine(line);
    copy.Close();
}

void ProtocolLog::Erase() const {
    if (!LogFile.empty()) EraseFile(LogFile);
}

}  // namespace kvo
