// The host BBS's system, user and modem records. A field that the suite only ever shows is named
// after its information code: InfoW is what ^SW or ^UW stands for.
#pragma once

#include <cstddef>

#include "platform/attribute.h"
#include "runtime/dates.h"
#include "runtime/fields.h"

namespace kvo {

// Record 0 of STATUS.DAT. Its directories end in a backslash.
struct StatusRec {
    ShortString<83> PlusDir;
    Boolean SequentialSectionNumbers;
    HostBytes<85, 118> At85{};
    ShortString<44> WorkDir;
    Boolean CaptureAtStart;
    HostBytes<164, 205> At164{};
    ShortString<20> InfoW;
    ShortString<33> InfoY;
    ShortString<80> InfoC;
    ShortString<12> InfoP;
    Attribute SysopChatColor = 0;
    Attribute UserChatColor = 0;
    HostBytes<356, 362> At356{};
    Byte NoPointsLevel = 0;
    HostBytes<363, 372> At363{};
    Word Zone, Net, Node, Point;
    HostBytes<380, 761> At380{};
    Byte ModemRecordIndex = 0;
    ShortString<51> AltDataDir;
    ShortString<41> MainDataDir;
    Byte MaxBatchFiles = 0;
    Byte Info2 = 0;
    ShortString<50> BbsName;
    ShortString<77> SysopName;
    ShortString<16> InfoZ;
    ShortString<160> InfoV;
    HostBytes<1165, 3545> At1165{};
    Real6 InfoN, Info3;
    Real6 TotalDownloadK;
    HostBytes<3563, 3581> At3563{};
    Word InfoX, InfoPercent, Info5, Info6, Info7, Info8, Info9;
    HostBytes<3595, 3603> At3595{};
    Word InfoE, InfoH;
    Word TotalDownloads;
    HostBytes<3609, 3628> At3609{};
    Byte NodeNumber = 0;
    HostBytes<3629, 3633> At3629{};
    Boolean ShowGifInfo;
    HostBytes<3634, 3636> At3634{};
    Boolean UseAltDataDir;
    HostBytes<3637, 3639> At3637{};
    Byte NoPasswordLevel = 0;
    HostBytes<3640, 3646> At3640{};
    Byte SeeUnvalidatedLevel = 0;
    HostBytes<3647, 3648> At3647{};
    Byte NoRatioLevel = 0;
    HostBytes<3649, 3660> At3649{};
    Byte PortNumber = 0;
    Byte InactivityMinutes = 0;
    Byte InactivityWarnMinutes = 0;
    HostBytes<3663, 3684> At3663{};
    Boolean LogSearches;
    HostBytes<3685, 4197> At3685{};
    std::array<Word, 256> FileRatioTable;  // by FileLevel: downloads for each upload
    std::array<Word, 256> KRatioTable;     // by FileLevel: kilobytes down for each one up
    HostBytes<5221, 6253> At5221{};
};
static_assert(sizeof(StatusRec) == 6253);

enum class UserOption {
    NoRatioCheck = 6,
    NoFilePoints = 13,
    PagePause = 15,
    Ansi = 16,
    Colour = 17,
    HotKeys = 18,
    Closed = 21,
};

// Record n of USER.LST is user n.
struct UserRec {
    ShortString<36> Name;
    ShortString<36> Alias;
    ShortString<30> InfoA, InfoT, InfoC, InfoK;
    PackedDate LastDate;
    PackedTime LastTime;
    HostBytes<202, 219> At202{};
    ShortString<12> InfoP;
    ShortString<10> InfoZ;
    ShortString<12> InfoV;
    ShortString<40> InfoYA, InfoYB, InfoYC;
    PackedDate InfoYD, InfoYE;
    Word InfoYF, InfoYG, InfoYH, InfoYI;
    std::array<char, 4> InfoYJToYM{};
    ShortString<50> InfoYN;
    Real6 Info6;
    Real6 UploadK;
    Real6 DownloadK;
    Int16 UserNumber;
    HostBytes<466, 472> At466{};
    Word Info5;
    Word Uploads;
    Word Downloads;
    HostBytes<478, 480> At478{};
    Word InfoB, Info8;
    Word Credit;
    Word Debit;
    Word FilePoints;
    HostBytes<490, 492> At490{};
    PackedDate InfoG;
    HostBytes<494, 497> At494{};
    Byte SecurityLevel = 0;
    Byte FileLevel = 0;
    Byte ExpertLevel = 0;
    Byte ScreenWidth = 0;
    Byte ScreenLength = 0;
    Byte Info7 = 0;
    HostBytes<503, 509> At503{};
    BitSet<char, 4, '@'> GroupLetters;
    BitSet<UserOption, 3> Options;
    PackedDate InfoN, InfoO;
    HostBytes<520, 549> At520{};
    std::array<Attribute, 20> ColorTable{};  // ten without the colour option, then ten with it
    Byte InfoAt = 0;
    HostBytes<570, 578> At570{};
    Word CurrentArea;
    HostBytes<580, 585> At580{};
};
static_assert(sizeof(UserRec) == 585);

// One record of MODEM.DAT.
struct ModemRec {
    HostBytes<0, 66> At0{};
    Byte CharDelay = 0;  // milliseconds
    HostBytes<67, 3661> At67{};
    ShortString<64> HangupString1;
    ShortString<160> HangupString2;
    HostBytes<3887, 4116> At3887{};
    LongInt ModemBaud;
    HostBytes<4120, 4372> At4120{};
};
static_assert(sizeof(ModemRec) == 4372);

}  // namespace kvo
