/*
 * Sends the queue through one run of a batch protocol and works out which files went.
 * TransferBatch collects the sendable specs, puts them on the command line or in a list file, and
 * calls RunBatchProtocol. That matches the protocol's log lines, or without a log the specs handed
 * over, against Engine.Queue. Each file that was sent moves from the queue into an Outcome, which
 * WriteDown then saves to the records, the queue file and the logs.
 */
#include "engine/batch_transfer.h"

#include "engine/accounting.h"
#include "engine/batch_queue.h"
#include "engine/download.h"
#include "engine/download_checks.h"
#include "engine/engine_state.h"
#include "engine/file_names.h"
#include "engine/outside_programs.h"
#include "engine/protocol_log.h"
#include "engine/sysop_log.h"
#include "engine/work_directory.h"
#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/program.h"
#include "runtime/halt.h"
#include "runtime/output.h"
#include "runtime/text.h"

namespace kvo {
namespace {

using FileSpecs = std::vector<std::string>;

// What a run of the protocol came to. None of it is written until all of it is known.
struct Outcome {
    DownloadTally Tally;
    // Copies, because the entries are taken out of the queue while their work copies and download
    // counts are still to be dealt with.
    std::vector<BatchQueueEntry> Sent;
    // No value means that no log could be read, which is not the same as a log without lines.
    std::optional<std::vector<std::string>> LogLines;
    std::vector<std::string> SysopLines;
};

// Gives the one form in which a file is both handed to the protocol and looked for afterwards, so
// the two can be compared as text.
std::string SpecOf(const BatchQueueEntry& entry) {
    return RemoveSpaces(FileSpec(entry.Dir.View(), entry.Name.View()));
}

FileSpecs SendableSpecs() {
    FileSpecs specs;
    for (const BatchQueueEntry& entry : Engine.Queue.InUse()) {
        if (IsPlainFileName(entry.Name.View())) {
            specs.push_back(SpecOf(entry));
        } else {
            // The entry is reported but stays in the queue. FindEntry passes over it as well, so
            // it cannot be counted as sent.
            ReportMissingFile(entry.Dir.View(), entry.Name.View());
        }
    }
    return specs;
}

// The spec that carries the line past MaxCmdLen is the last; one that does not fit whole is left out.
MacroValues PlaceOnCommandLine(const BatchProtocolRec& protocol, const FileSpecs& specs) {
    MacroValues values;
    // A command that names no files gets none placed, so the result is empty and the files have to
    // reach the protocol by a list file.
    if (!NamesFiles(protocol.Command.View())) return values;
    for (const std::string& spec : specs) {
        values.FileNames.push_back(spec);
        const auto line = ExpandProtocolCommand(protocol.Command.View(), values);
        if (!line) values.FileNames.pop_back();
        // With MaxCmdLen at 100 and lines that grow to 60, 90 and 120 characters, the third spec
        // stays and the loop ends before a fourth. A spec whose line could not be expanded is
        // dropped above, and the loop goes on to the next.
        if (line && line->size() > protocol.MaxCmdLen) break;
    }
    return values;
}

void WriteListFile(std::string_view path, const FileSpecs& specs) {
    TextWriter list(path, OpenMode::Create);
    for (const std::string& spec : specs) list.WriteLine(spec);
    list.Close();
}

// The number of the first sendable entry whose spec passes the test; 0 when there is none.
int FindEntry(auto is_wanted) {
    int number = 0;
    for (const BatchQueueEntry& entry : Engine.Queue.InUse()) {
        // Counted for unsendable entries too, so that the number is the place in the queue that
        // RemoveBatchEntry expects.
        ++number;
        if (IsPlainFileName(entry.Name.View()) && is_wanted(SpecOf(entry))) return number;
    }
    return 0;
}

void CountAsSent(int number, const std::string& log_words, const ProtocolOffer& protocol, Outcome& outcome) {
    // A reference into the queue itself. Removal has to stay the last step, since it moves the
    // next entry into this place. The number must be that of an entry; 0 would index before the
    // first.
    const BatchQueueEntry& entry = Engine.Queue.InUse()[number - 1];
    outcome.Tally.Add(entry.Size, entry.PointCost, IsFreeSection(entry.Section));
    outcome.Sent.push_back(entry);
    outcome.SysopLines.push_back(log_words + DescribeTransfer(SpecOf(entry), protocol));
    RemoveBatchEntry(number);
}

std::string_view FromColumn(std::string_view line, int column) {
    // Columns count from 1: column 5 skips four characters, and 0 or less is taken as 1.
    return Slice(line, std::max(column, 1) - 1);
}

// A Linux protocol logs the path that it was given, and that may hold blanks.
bool BeginsWithFile(std::string_view text, const std::string& spec) {
    std::string host_path = spec;
    // If the path cannot be converted, host_path remains the spec and the second comparison merely
    // repeats the first.
    Succeeds([&] { host_path = ToHostPath(spec); });
    // The added blank makes the match end at a whole word, even at the end of the line: C:\A.ZIP
    // is found in "C:\A.ZIP" but not in "C:\A.ZIPX".
    const std::string words = std::string(text) + ' ';
    return StartsWithIgnoringCase(words, spec + ' ') || StartsWithIgnoringCase(words, host_path + ' ');
}

bool IsTransferOK(const BatchProtocolRec& protocol, std::string_view code) {
    const bool listed = std::ranges::any_of(protocol.ResultCodes, [&](const auto& result) {
        // Empty places in the table are passed over, because every text starts with an empty one.
        return !result.Empty() && code.starts_with(result.View());
    });
    // The table lists either the good codes or the bad ones. If it holds E and means failure, a
    // code E is listed and the transfer failed, while Z is not listed and so went well.
    return listed == protocol.CodesMeanSuccess;
}

void CountLogLine(const BatchProtocolRec& protocol, std::string_view line, Outcome& outcome) {
    const std::string_view named = FromColumn(line, protocol.NameColumn);
    // Entries already counted have left the queue, so a file that was queued twice can be matched
    // by two log lines, one for each entry.
    const int number = FindEntry([&](const std::string& spec) { return BeginsWithFile(named, spec); });
    if (number == 0) {
        outcome.SysopLines.push_back("* Batch downloaded unauthorized file? " +
                                     Quoted(CutAtFirstSpace(named)));
    } else if (IsTransferOK(protocol, FromColumn(line, protocol.CodeColumn))) {
        CountAsSent(number, "Downloaded ", protocol, outcome);
    } else {
        outcome.SysopLines.push_back("Tried batch download " +
                                     Quoted(SpecOf(Engine.Queue.InUse()[number - 1])));
    }
}

void RaiseDownloadCount(const BatchQueueEntry& entry) {
    const auto section = ReadSectionRec(entry.Section);
    // A section whose record cannot be read is passed over, and its file's count is not raised.
    if (!section) return;
    SectionDir dir(*section);
    dir.IncrementDownloadCount(dir.FindFile(entry.Name.View()), entry.Name.View());
    dir.Close();
}

void WriteDown(const Outcome& outcome, const ProtocolLog& log) {
    // The order matters inside the second step: the queue is saved before the work copies of the
    // sent files are erased.
    TakeEveryStep({
        [&] { SaveRecords(outcome.Tally); },
        [&] {
            // A queue that cannot be saved still needs its work copies.
            SaveBatchQueue();
            std::ranges::for_each(outcome.Sent, EraseWorkCopy);
        },
        [&] {
            if (outcome.LogLines) log.AppendToCopy(*outcome.LogLines);
        },
        [&] { std::ranges::for_each(outcome.SysopLines, WriteSysopLog); },
        [&] { std::ranges::for_each(outcome.Sent, RaiseDownloadCount); },
    });
}

// Gives the number of files that were sent.
int RunBatchProtocol(const BatchProtocolRec& protocol, const std::string& command,
                     const FileSpecs& handed_over) {
    const ProtocolLog log(protocol, {});
    // If the way for a new log cannot be cleared, the protocol is not started and nothing leaves
    // the queue.
    if (!log.MakeWay()) return 0;
    PrintNotice("[> Waiting for start. Press ^X to abort.");
    const int exit_code = RunProtocolCommand(command);

    Outcome outcome{.LogLines = log.Read()};
    if (outcome.LogLines) {
        for (const std::string& line : *outcome.LogLines) CountLogLine(protocol, line, outcome);
    } else if (RanToItsEnd(exit_code) && (exit_code == 0 || !log.IsKept())) {
        // With no log to say otherwise, everything that was handed over has been sent.
        for (const std::string& sent : handed_over) {
            // Both sides come from SpecOf, and each file counted is removed at once, so equal
            // specs find their entries one after the other.
            const int number = FindEntry([&](const std::string& spec) { return spec == sent; });
            CountAsSent(number, "Downloaded (no log) ", protocol, outcome);
        }
    }
    WriteDown(outcome, log);
    return outcome.Tally.FilesOK;
}

}  // namespace

void TransferBatch(const BatchProtocolRec& protocol) {
    const FileSpecs specs = SendableSpecs();
    const MacroValues placed = PlaceOnCommandLine(protocol, specs);
    const auto command = ExpandProtocolCommand(protocol.Command.View(), placed);
    const std::string list_file = ExpandLogFileName(protocol.ListFile.View(), {});
    // With a list file every sendable spec reaches the protocol; otherwise just those that fitted
    // on the command line.
    const FileSpecs& handed_over = list_file.empty() ? placed.FileNames : specs;
    // A command that neither names files nor has a list file may still run while something is
    // sendable. Its handed_over is empty, so only a log can then show what was sent.
    const bool lacks_files = handed_over.empty() && (specs.empty() || NamesFiles(protocol.Command.View()));

    if (!list_file.empty()) WriteListFile(list_file, specs);
    const int sent = command && !lacks_files ? RunBatchProtocol(protocol, *command, handed_over) : 0;
    PrintNotice(FormatLongInt(sent) + " files transfered successfully.");
    // The list file is erased and the post-download step is run even if the protocol was never
    // started.
    if (!list_file.empty()) EraseFile(list_file);
    RunPostDownload();
}

}  // namespace kvo
