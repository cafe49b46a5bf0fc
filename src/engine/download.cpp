/*
 * Takes one chosen file through its checks and then sends or queues it. DownloadFile shows the
 * details and asks for a protocol, CarryOut deals with the choice, and TransferFile sends the file
 * and has CountDownload write down a success. QueueFile makes the same checks without the details
 * or the protocol menu. Listing.Aborted carries the caller's wish to stop back to the listing, and
 * several steps set or clear it, so their order matters.
 */
#include "engine/download.h"

#include "engine/accounting.h"
#include "engine/batch_queue.h"
#include "engine/download_checks.h"
#include "engine/file_names.h"
#include "engine/listing_display.h"
#include "engine/outside_programs.h"
#include "engine/protocol_chooser.h"
#include "engine/protocol_log.h"
#include "engine/sysop_log.h"
#include "engine/work_directory.h"
#include "platform/program.h"
#include "platform/scoped_value.h"
#include "runtime/halt.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// QueueFile rubs out as many characters as this text has, so its length must agree with the report
// on the screen.
constexpr std::string_view kCopyReport = "Copying file ... Successful.";

bool MeansSuccess(const ProtocolRec& protocol, int exit_code) {
    const bool listed = std::ranges::count(protocol.ExitCodes, exit_code) > 0;
    // The table lists either good codes or bad ones. With 1 listed as a failure, exit code 1 fails
    // and an unlisted 2 succeeds, but neither counts unless the program ran to its end.
    return RanToItsEnd(exit_code) && listed == protocol.CodesMeanSuccess;
}

// What a transfer has left to be written down.
struct Outcome {
    bool Sent = false;
    std::optional<ProtocolLog> Log;  // when a protocol has run
};

Outcome RunProtocol(const ProtocolRec& protocol, const ListedFile& file, const std::string& directory) {
    const MacroValues values{.UploadDir = file.Section.UploadPath.Text(),
                             .Directory = directory,
                             .FileNames = {RemoveSpaces(file.Rec.Name.View())}};
    const auto command = ExpandProtocolCommand(protocol.Command.View(), values);
    const ProtocolLog log(protocol, values);
    // Gives an Outcome that is unsent and has no log, so the caller is told of the failure and
    // CollectLog has nothing to do.
    if (!command || !log.MakeWay()) return {};

    PrintNotice("[> Waiting for start. Press ^X to Abort.");
    const int exit_code = RunProtocolCommand(*command);
    PrintNotice("[> File transfer completed.");
    // The log goes along after a failed transfer too, so that it is still collected and erased.
    return {.Sent = MeansSuccess(protocol, exit_code), .Log = log};
}

bool SendAsText(std::string_view path) {
    auto file = TextReader::TryOpen(path);
    if (file) {
        TypeTextFile(*file);
    } else {
        PrintNotice("File not found.");
    }
    // Opening the file is what counts: a caller who stops the text halfway has still downloaded
    // it.
    return file.has_value();
}

void CollectLog(const std::optional<ProtocolLog>& log) {
    if (!log) return;
    // Copied before it is erased. The erasing takes place even when no lines could be read.
    if (const auto lines = log->Read()) log->AppendToCopy(*lines);
    log->Erase();
}

void RaiseDownloadCount(const ListedFile& file) {
    SectionDir dir(file.Section);
    dir.IncrementDownloadCount(file.Index, file.Rec.Name.View());
    dir.Close();
}

void CountDownload(const ListedFile& file, int64_t size, const ProtocolRec& protocol,
                   const Outcome& outcome) {
    const std::string_view name = file.Rec.Name.View();
    DownloadTally tally;
    tally.Add(size, file.Rec.PointCost, file.Section.IsFree());
    // The record, the log, the sysop's line and the section's count are separate steps, with the
    // accounting first.
    TakeEveryStep({
        [&] { SaveRecords(tally); },
        [&] { CollectLog(outcome.Log); },
        [&] { WriteSysopLog("Downloaded " + DescribeTransfer(name, protocol)); },
        [&] { RaiseDownloadCount(file); },
    });
    RunPostDownload();
}

void TransferFile(const ProtocolRec& protocol, const ListedFile& file, const std::string& directory,
                  Listing& listing) {
    // Measured first: by the time a file has been sent, it may be gone.
    const auto size = GetFileSize(directory, file.Rec.Name.View());
    Outcome outcome;
    // Text is sent without regard to the measured size, which is why a missing size is counted as
    // 0 further down.
    if (protocol.Command.View() == kAsciiCommand) {
        outcome.Sent = SendAsText(FileSpec(directory, file.Rec.Name.View()));
    } else if (size) {
        // In local mode no protocol runs, and the file is counted as sent.
        outcome = Session.LocalMode ? Outcome{.Sent = true} : RunProtocol(protocol, file, directory);
    }
    if (outcome.Sent) return CountDownload(file, size.value_or(0), protocol, outcome);

    // Does nothing unless a protocol has run.
    CollectLog(outcome.Log);
    PrintNotice("Download unsuccessful.");
    AskToContinue(listing);
}

void CarryOut(const ProtocolRec& protocol, const ListedFile& file, Listing& listing) {
    const std::string_view command = protocol.Command.View();
    // Set either way, so a choice other than quitting clears an earlier stop.
    listing.Aborted = command == kQuitCommand;
    // The ratio comes last, so that quitting or going on to the next file never brings up its
    // explanation.
    if (listing.Aborted || command == kNextCommand || !CheckRatio(file.Section)) return;
    NewLine();
    // The directory to send from may differ from the section's own, so the steps below use this
    // one.
    const auto directory = CopyFileForDownload(file);
    if (!directory) return;

    if (command == kBatchCommand) {
        AddToBatchQueue(file, *directory, QueueReport::Loud);
    } else {
        TransferFile(protocol, file, *directory, listing);
    }
}

}  // namespace

void DownloadFile(const ListedFile& file, Listing& listing) {
    // A key that stops the details has no say over the sections of the listing.
    const ScopedValue next_section(listing.NextSection, false);
    // Starts the file with a clear flag, since showing the details may set it.
    listing.Aborted = false;
    NewLine();
    ShowFileDetails(file, listing);
    if (!CheckFileAvailable(file, CheckMode::Download)) return AskToContinue(listing);

    // Stopping the details ends only their display; without this reset it would end the run of
    // chosen files as well.
    listing.Aborted = false;
    if (const auto protocol = SelectProtocol<ProtocolRec>()) CarryOut(*protocol, file, listing);
}

void QueueFile(const ListedFile& file, Listing& listing) {
    if (!CheckFileAvailable(file, CheckMode::Download)) return AskToContinue(listing);
    if (!CheckRatio(file.Section)) return;
    // Keeps the copy report on its line, where EraseChars can rub it out before the passing note
    // is shown.
    const ScopedValue stay_on_line(Session.MessageEndsLine, false);
    if (const auto directory = CopyFileForDownload(file)) {
        EraseChars(kCopyReport.size());
        AddToBatchQueue(file, *directory, QueueReport::Quiet);
    }
}

void AskToContinue(Listing& listing) {
    NewLine();
    Print(Colour::Title + "Press " + Colour::Answer + "<ENTER> " + Colour::Title + "to Continue or " +
          Colour::Answer + "<Q> " + Colour::Title + "to quit: ");
    // Enter clears the flag as surely as Q sets it.
    listing.Aborted = GetKeyInSet("Q\r") == 'Q';
}

void TypeTextFile(TextReader& file) {
    NewLine();
    const ScopedValue pausing(Session.PausePaging, true);
    DisplayText(file, TextFlow::PerLine, Author::Uploader);
}

std::string DescribeTransfer(std::string_view file, const ProtocolOffer& protocol) {
    // Protocol names may hold colour codes for the menu, which have no place in a log.
    return Quoted(file) + " using " + StripColorCodes(protocol.Name.View());
}

}  // namespace kvo
