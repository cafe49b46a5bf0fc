/*
 * Decides whether a file may be downloaded or viewed, and tells the caller why not.
 * CheckFileAvailable looks at one file: its points, time or archive type, and whether it is on
 * disk. CheckRatio weighs the caller's traffic, with the queue counted in, against the limits for
 * the caller's level. The rate and points helpers are shared with the queue and the accounting, so
 * that the checks and the bookkeeping follow the same rules.
 */
#include "engine/download_checks.h"

#include <cmath>

#include "engine/engine_state.h"
#include "engine/file_names.h"
#include "engine/sysop_log.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// The bits on the line for one block, with the overhead of a protocol.
constexpr double kBitsPerBlock = 1347.37;

constexpr std::array<std::string_view, 8> kArchiveExtensions{"RAR", "ARC", "ZOO", "SDN",
                                                             "PAK", "LZH", "ARJ", "ZIP"};

using Refusal = std::optional<std::string>;

// An empty result means no objection. Points are tested before time, so a caller short of both is
// told about the points.
Refusal CheckPointsAndTime(const ListedFile& file) {
    if (PaysFilePoints() && !file.Section.IsFree() && file.Rec.PointCost > Session.User.FilePoints) {
        return Colour::Title + "You do not have enough file points to download this file.";
    }
    if (GetTimeLeft() < file.Rec.SizeBlocks * GetSecondsPerBlock()) return std::string(kNotEnoughTime);
    return std::nullopt;
}

// Goes by the extension alone; the contents are not looked at.
Refusal CheckArchive(const ListedFile& file) {
    if (std::ranges::count(kArchiveExtensions, GetFileExtension(file.Rec.Name.View())) > 0) {
        return std::nullopt;
    }
    return "Archive not supported or not an archive.";
}

void LogMissingFile(std::string_view directory, std::string_view name) {
    WriteSysopLog("File missing in dir: " + FileSpec(directory, name));
}

// Rounded as the host's reals are, so that a ratio exactly at its limit is in balance.
double Ratio(double down, double up) {
    // Avoids a division by zero. With nothing sent either way the ratio is 0.001 / 0.001 = 1,
    // while 5 down and 0 up give 5.001 / 0.001 = 5001, beyond any ordinary limit.
    constexpr double kNeverZero = 0.001;
    return Real6((down + kNeverZero) / (up + kNeverZero));
}

bool IsOutOfBalance(const UserRec& user, const StatusRec& status) {
    double kilobytes = user.DownloadK;
    for (const BatchQueueEntry& entry : Engine.Queue.InUse()) {
        // Files still waiting weigh as if they had been downloaded, or a caller could queue far
        // past the limit. Kilobytes from free sections are left out.
        if (!IsFreeSection(entry.Section)) kilobytes += entry.Size / double{kKilobyte};
    }
    return Ratio(kilobytes, user.UploadK) > status.KRatioTable[user.FileLevel] ||
           Ratio(user.Downloads + Engine.Queue.Count, user.Uploads) > status.FileRatioTable[user.FileLevel];
}

std::string WholeK(double kilobytes) {
    // Cut, not rounded: 12.9 is shown as 12.
    return FormatReal(std::trunc(kilobytes));
}

std::string Traffic(double kilobytes, int files) {
    return WholeK(kilobytes) + "k in " + FormatLongInt(files) + (files == 1 ? " file" : " files");
}

void ExplainRatios(const UserRec& user, const StatusRec& status) {
    PrintNotice("You have D/L'd : " + Traffic(user.DownloadK, user.Downloads));
    PrintLn("You have U/L'd : " + Traffic(user.UploadK, user.Uploads));
    PrintNotice(Colour::Title + "Your upload/download ratio is out of balance:");
    PrintLn("  1 upload for every " + FormatLongInt(status.FileRatioTable[user.FileLevel]) +
            " downloads must be maintained.");
    PrintLn("  1K must be uploaded for every " + FormatLongInt(status.KRatioTable[user.FileLevel]) +
            "K downloaded.");
    PrintNotice("Access denied.");
    // Gives the caller time to read the explanation before the listing goes on.
    PauseForKey();
    WriteSysopLog("Tried to download while out of balance");
    WriteSysopLog("  Uploads:" + FormatLongInt(user.Uploads) + "  U/L-K:" + WholeK(user.UploadK) +
                  "    Downloads:" + FormatLongInt(user.Downloads) + "  D/L-K:" + WholeK(user.DownloadK));
}

}  // namespace

int32_t GetRate() {
    // A call without a baud rate falls back on the modem's.
    return Session.Call.Baud != 0 ? Session.Call.Baud : int32_t{Session.Modem.ModemBaud};
}

double GetSecondsPerBlock() {
    // At 9600 baud a block takes 1347.37 / 9600, about 0.14 seconds, so 100 blocks take some 14.
    // Without a usable rate the time is 0, and size no longer affects the time checks.
    return GetRate() > 0 ? kBitsPerBlock / GetRate() : 0;
}

bool PaysFilePoints() {
    // Both conditions must hold: the caller lacks the exemption and is below the level at which
    // points stop counting.
    return !HasOption(UserOption::NoFilePoints) && Session.User.FileLevel < Session.Status.NoPointsLevel;
}

bool CheckFileAvailable(const ListedFile& file, CheckMode mode) {
    const std::string_view directory = file.Section.FilePath.View();
    const std::string_view name = file.Rec.Name.View();
    const bool present =
        IsPlainFileName(name) && FileExists(FileSpec(directory, name)) && GetFileSize(directory, name);

    Refusal refusal = mode == CheckMode::Download ? CheckPointsAndTime(file) : CheckArchive(file);
    // An earlier refusal keeps its place, so the caller hears one reason at most.
    if (!refusal && !present) refusal = kNotInDirectory;
    if (refusal) PrintNotice(*refusal);
    // Logged even when the caller was refused for another reason, so the sysop still learns of the
    // missing file.
    if (!present) LogMissingFile(directory, name);
    return !refusal;
}

void ReportMissingFile(std::string_view directory, std::string_view name) {
    PrintNotice(kNotInDirectory);
    LogMissingFile(directory, name);
}

bool CheckRatio(const FileSection& section) {
    const bool exempt = section.IsFree() || HasOption(UserOption::NoRatioCheck) ||
                        Session.User.FileLevel >= Session.Status.NoRatioLevel;
    // An exempt caller passes before the queue and the traffic are added up.
    if (exempt || !IsOutOfBalance(Session.User, Session.Status)) return true;
    // The stored totals explain the refusal only while the queue is empty. Otherwise the waiting
    // files may have tipped the balance, so the notice speaks of them, and nothing is logged.
    if (Engine.Queue.Count == 0) {
        ExplainRatios(Session.User, Session.Status);
    } else {
        PrintNotice("Assuming you downloaded the file(s) already in the queue,");
        PrintLn("your download ratio/points would be out of balance.");
    }
    return false;
}

}  // namespace kvo
