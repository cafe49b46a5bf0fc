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
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr std::string_view kCopyReport = "Copying file ... Successful.";

bool MeansSuccess(const ProtocolRec& protocol, int exit_code) {
    const bool listed = std::ranges::count(protocol.ExitCodes, exit_code) > 0;
    return RanToItsEnd(exit_code) && listed == protocol.CodesMeanSuccess;
}

bool RunProtocol(const ProtocolRec& protocol, const ListedFile& file, const std::string& directory) {
    const MacroValues values{.UploadDir = file.Section.UploadPath.Text(),
                             .Directory = directory,
                             .FileNames = {RemoveSpaces(file.Rec.Name.View())}};
    const auto command = ExpandProtocolCommand(protocol.Command.View(), values);
    if (!command) return false;
    const ProtocolLog log(protocol, values);
    log.Erase();

    PrintNotice("[> Waiting for start. Press ^X to Abort.");
    const int exit_code = RunWithRecordsShared(*command);
    PrintNotice("[> File transfer completed.");

    std::ignore = log.Collect();
    log.Erase();
    return MeansSuccess(protocol, exit_code);
}

bool TransferFile(const ProtocolRec& protocol, const ListedFile& file, const std::string& directory) {
    if (protocol.Command.View() == kAsciiCommand) {
        return TypeTextFile(FileSpec(directory, file.Rec.Name.View()));
    }
    return Session.LocalMode || RunProtocol(protocol, file, directory);
}

void CountDownload(const ListedFile& file, const ProtocolRec& protocol) {
    const std::string_view name = file.Rec.Name.View();
    DownloadTally tally;
    tally.Add(GetFileSize(file.Section.FilePath.View(), name), file.Rec.PointCost, file.Section.IsFree());
    SaveRecords(tally);
    WriteSysopLog("Downloaded " + DescribeTransfer(name, protocol));
    SectionDir(file.Section).IncrementDownloadCount(file.Index, name);
    RunPostDownload();
}

void CarryOut(const ProtocolRec& protocol, const ListedFile& file, Listing& listing) {
    const std::string_view command = protocol.Command.View();
    listing.Aborted = command == kQuitCommand;
    if (listing.Aborted || command == kNextCommand || !CheckRatio(file.Section)) return;
    NewLine();
    const auto directory = CopyFileForDownload(file);
    if (!directory) return;

    if (command == kBatchCommand) {
        AddToBatchQueue(file, *directory, QueueReport::Loud);
    } else if (TransferFile(protocol, file, *directory)) {
        CountDownload(file, protocol);
    } else {
        PrintNotice("Download unsuccessful.");
        AskToContinue(listing);
    }
}

}  // namespace

void DownloadFile(const ListedFile& file, Listing& listing) {
    // A key that stops the details has no say over the sections of the listing.
    const ScopedValue next_section(listing.NextSection, false);
    listing.Aborted = false;
    NewLine();
    ShowFileDetails(file, listing);
    if (!CheckFileAvailable(file, CheckMode::Download)) return AskToContinue(listing);

    listing.Aborted = false;
    if (const auto protocol = SelectProtocol<ProtocolRec>()) CarryOut(*protocol, file, listing);
}

void QueueFile(const ListedFile& file, Listing& listing) {
    if (!CheckFileAvailable(file, CheckMode::Download)) return AskToContinue(listing);
    if (!CheckRatio(file.Section)) return;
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
    listing.Aborted = GetKeyInSet("Q\r") == 'Q';
}

bool TypeTextFile(std::string_view path) {
    NewLine();
    auto file = TextReader::TryOpen(path);
    if (!file) {
        PrintLn("File not found.");
        return false;
    }
    const ScopedValue pausing(Session.PausePaging, true);
    DisplayText(*file, TextFlow::PerLine);
    return true;
}

std::string DescribeTransfer(std::string_view file, const ProtocolOffer& protocol) {
    return Quoted(file) + " using " + StripColorCodes(protocol.Name.View());
}

}  // namespace kvo
