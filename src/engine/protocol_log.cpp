#include "engine/protocol_log.h"

#include "platform/directory.h"
#include "platform/text_file.h"
#include "runtime/text.h"

namespace kvo {

std::optional<std::vector<std::string>> ProtocolLog::Collect() const {
    auto log = IsKept() ? TextReader::TryOpen(LogFile) : std::nullopt;
    if (!log) return std::nullopt;
    std::vector<std::string> lines;
    while (auto line = log->ReadLine(kLongestText)) lines.push_back(*std::move(line));
    log->Close();

    TextWriter copy(LogCopyFile, OpenMode::Append);
    for (const std::string& line : lines) copy.WriteLine(line);
    copy.Close();
    return lines;
}

void ProtocolLog::Erase() const {
    if (!LogFile.empty()) EraseFile(LogFile);
}

}  // namespace kvo
