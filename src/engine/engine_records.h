// The records of the file areas: the host's sections, file lists and protocols, and the suite's
// own queue and limiting date.
#pragma once

#include <span>

#include "runtime/dates.h"
#include "runtime/fields.h"

namespace kvo {

enum class SectionFlag { CopyToWorkDir };
enum class AccountFlag { Free };  // no file points, ratios or counting against the caller
enum class FileFlag { NotValidated };

// Record n of FBOARDS.DAT is section n.
struct FileSectionRec {
    ShortString<39> Name;
    ShortString<8> DirName;  // a first character @ + or ` chooses the directory of the .DIR file
    ShortString<30> FilePath;
    ShortString<30> UploadPath;
    ShortString<15> Password;
    BitSet<SectionFlag, 1> SectionFlags;
    Byte MinFileLevel = 0;
    Byte SeeUploaderLevel = 0;
    char GroupLetter = '\0';  // '@' is every caller
    BitSet<AccountFlag, 1> AccountFlags;
};
static_assert(sizeof(FileSectionRec) == 132);

constexpr int kBlockSize = 128;
constexpr int kKilobyte = 1024;

// One record of a section's .DIR file; record 0 is a header.
struct FileRec {
    ShortString<12> Name;  // "FOO     .ZIP"
    ShortString<78> Description;
    Word TimesDownloaded;
    HostBytes<94, 95> At94{};
    Word SizeBlocks;  // 0 when the file is offline
    ShortString<36> Uploader;
    ShortString<8> DateText;
    Word DateNumber;
    BitSet<FileFlag, 1> FileFlags;
    Byte PointCost = 0;
};
static_assert(sizeof(FileRec) == 147);

// How a record of either protocol file begins.
struct ProtocolOffer {
    ShortString<12> Key;
    ShortString<60> Name;
    Word MinRate;  // inclusive
    Word MaxRate;  // exclusive
    Byte MinFileLevel = 0;
};

// One record of SPROT.DAT.
struct ProtocolRec : ProtocolOffer {
    ShortString<52> LogFile;
    HostBytes<132, 185> At132{};
    ShortString<52> LogCopyFile;
    HostBytes<238, 309> At238{};
    ShortString<70> Command;
    Boolean CodesMeanSuccess;
    std::array<Byte, 6> ExitCodes{};
    HostBytes<387, 393> At387{};
};
static_assert(sizeof(ProtocolRec) == 393);

// One record of BPROT.DAT.
struct BatchProtocolRec : ProtocolOffer {
    HostBytes<79, 150> At79{};
    ShortString<70> Command;
    HostBytes<221, 274> At221{};
    ShortString<52> ListFile;
    ShortString<52> LogFile;
    HostBytes<380, 433> At380{};
    ShortString<52> LogCopyFile;
    Byte MaxCmdLen = 0;
    Byte NameColumn = 0;  // in a line of the log, counted from 1
    Byte CodeColumn = 0;
    Boolean CodesMeanSuccess;
    std::array<ShortString<10>, 6> ResultCodes;
    HostBytes<556, 622> At556{};
};
static_assert(sizeof(BatchProtocolRec) == 622);

struct BatchQueueEntry {
    LongInt Section;
    ShortString<40> Dir;  // the section's, or the work directory after a copy
    ShortString<12> Name;
    Byte PointCost = 0;
    LongInt Size;
    Real6 Time;  // seconds
};

// The one record of BATCH<node>.TMP.
struct BatchQueueRec {
    Int16 Owner;
    Byte Count = 0;
    Real6 TotalTime;
    std::array<BatchQueueEntry, 30> Entries;

    [[nodiscard]] std::span<const BatchQueueEntry> InUse() const { return {Entries.data(), Count}; }
};
static_assert(sizeof(BatchQueueRec) == 2079);

// The one record of NEWDATE<node>.DAT.
struct LimitingDateRec {
    Int16 UserNumber;
    ShortString<8> Date;  // "MM/DD/YY"
};
static_assert(sizeof(LimitingDateRec) == 11);

// Record n of FZSCAN.DAT: the sections in user n's search for new files.
using NewScanRec = BitSet<int64_t, 128>;
static_assert(sizeof(NewScanRec) == 128);

}  // namespace kvo
