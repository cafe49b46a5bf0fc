/*
 * Builds the records of a bulletin board in memory and writes them out as the files of a DOS
 * drive. The constructor fills in the settings, users and protocols; sections and their files are
 * then appended, and Write turns each record into its bytes and puts them below the given
 * directory. AddSection and AddFile return references into vectors, so a reference must be used
 * before the next element is added to the same vector. The order of the sections matters, since
 * the new-files flags refer to them by position.
 */
#include "board/board.h"

#include <fstream>

#include "engine/file_names.h"
#include "runtime/text.h"

namespace kvo::board {
namespace {

namespace fs = std::filesystem;

// The four thresholds in NewStatus have this value and so does the first user, while NewUser gives
// 50. The ordinary caller therefore stays below all of them.
constexpr Byte kSysopLevel = 250;
constexpr std::array<Attribute, 20> kColorTable{0x07, 0x07, 0x0F, 0x07, 0x0F, 0x0F, 0x70, 0x07, 0x0F, 0x0F,
                                                0x0F, 0x07, 0x0E, 0x03, 0x0A, 0x0B, 0x1F, 0x05, 0x0C, 0x09};

StatusRec NewStatus() {
    StatusRec status;
    status.BbsName = "The Sample Board";
    status.SysopName = "SAM SYSOP";
    status.MainDataDir = "C:\\BBS\\DATA\\";
    status.WorkDir = "C:\\BBS\\WORK\\";
    status.NodeNumber = status.PortNumber = 1;
    status.SysopChatColor = kYellow;
    status.UserChatColor = 0x0B;
    status.MaxBatchFiles = 20;
    status.NoPointsLevel = status.NoPasswordLevel = status.SeeUnvalidatedLevel = status.NoRatioLevel =
        kSysopLevel;
    status.InactivityWarnMinutes = 8;
    status.InactivityMinutes = 10;
    status.ShowGifInfo = status.LogSearches = true;
    status.FileRatioTable.fill(100);
    status.KRatioTable.fill(100);
    return status;
}

template <class Rec>
Rec NewProtocol(const char* key, const char* name, const char* command) {
    Rec protocol;
    protocol.Key = key;
    protocol.Name = name;
    protocol.MaxRate = UINT16_MAX;
    protocol.Command = command;
    protocol.CodesMeanSuccess = true;
    return protocol;
}

// In the commands, byte 1 is the port, 4 the file's directory, 5 its name and 6 the board's directory.
std::vector<ProtocolRec> NewProtocols() {
    // Each backslash with a digit is an octal escape for a single byte, and the doubled backslash
    // is a real one between directory and name. On port 1, the end of this command becomes "<COM1
    // >COM1".
    return {NewProtocol<ProtocolRec>("Z", "(Z) ZMODEM", "sz -q -b \4\\\5 <COM\1 >COM\1"),
            NewProtocol<ProtocolRec>("A", "(A) ASCII", "ASCII"),
            NewProtocol<ProtocolRec>("B", "(B) Add to the batch queue", "BATCH"),
            NewProtocol<ProtocolRec>("N", "(N) Next file", "NEXT"),
            NewProtocol<ProtocolRec>("Q", "(Q) Quit", "QUIT")};
}

std::vector<BatchProtocolRec> NewBatchProtocols() {
    auto zmodem = NewProtocol<BatchProtocolRec>("Z", "(Z) ZMODEM batch", "ZBATCH \1 \6\\Z.LOG \5");
    // This must name the same file as the log argument in the command above, because both spell it
    // out separately.
    zmodem.LogFile = "\6\\Z.LOG";
    zmodem.LogCopyFile = "\7\\TRANSFER.LOG";
    zmodem.MaxCmdLen = kLongestText;
    zmodem.NameColumn = 4;
    zmodem.CodeColumn = 1;
    zmodem.ResultCodes[0] = "OK";
    return {zmodem, NewProtocol<BatchProtocolRec>("Q", "(Q) Quit", "QUIT")};
}

// Joins the records without a count or separator, so a file's length is the number of records
// times their size. CheckRecords in the setup depends on this.
template <class Rec>
std::string BytesOfAll(const std::vector<Rec>& records) {
    std::string bytes;
    for (const Rec& record : records) bytes += BytesOf(record);
    return bytes;
}

fs::path OnDrive(const fs::path& drive, std::string_view dos_path) {
    return drive / ReplaceAll(Slice(dos_path, std::string_view("C:\\").size()), "\\", "/");
}

void WriteSection(const fs::path& drive, const BoardSection& section) {
    const fs::path directory = OnDrive(drive, section.Rec.FilePath.View());
    // A default record comes before those of the files, so the list of an empty section still
    // holds one record.
    std::string list(BytesOf(FileRec{}));
    for (const BoardFile& file : section.Files) {
        list += BytesOf(file.Rec);
        // A file without content gets its record in the list but nothing on the disk. An empty
        // string is content, and makes an empty file.
        if (file.Content) WriteFile(directory / NameOnDisk(file.Rec.Name.View()), *file.Content);
    }
    WriteFile(directory / (section.Rec.DirName.Text() + ".DIR"), list);
}

}  // namespace

BoardFile& BoardSection::AddFile(std::string_view name, std::string_view description, std::string content,
                                 std::string_view date) {
    // The record is completed before the content is moved into the new entry, because its size is
    // taken from that content. The size is rounded up: one byte beyond a full block counts as
    // another block, and empty content as none. It has to fit 16 bits, as the cast would drop the
    // rest.
    const FileRec record{.Name = NormalizeFileMask(name),
                         .Description = description,
                         .SizeBlocks = static_cast<uint16_t>((content.size() + kBlockSize - 1) / kBlockSize),
                         .Uploader = "SAM SYSOP",
                         .DateText = date,
                         .DateNumber = DateToDayNumber(date)};
    return Files.emplace_back(BoardFile{record, std::move(content)});
}

// Each user's number equals the position in Users. Both start as ordinary callers, and the body
// then raises the first to sysop.
Board::Board()
    : Status(NewStatus()),
      Modem{.HangupString1 = "^-`^+", .ModemBaud = 38400},
      Users{NewUser("SAM SYSOP", 0), NewUser("JANE CALLER", 1)},
      Protocols(NewProtocols()),
      BatchProtocols(NewBatchProtocols()) {
    Users[0].SecurityLevel = Users[0].FileLevel = kSysopLevel;
}

BoardSection& Board::AddSection(std::string_view name, const std::string& directory) {
    // This comes before the append, while the number of sections is still the index of the new
    // one: the first section sets flag 0, the second flag 1.
    NewScan.Set(std::ssize(Sections));
    const std::string path = "C:\\FILES\\" + directory + '\\';
    return Sections.emplace_back(BoardSection{
        {.Name = name, .DirName = directory, .FilePath = path, .UploadPath = path, .GroupLetter = '@'}});
}

void Board::Write(const fs::path& drive) const {
    const fs::path data = OnDrive(drive, Status.MainDataDir.View());
    // The status file has a fixed place in the board's directory, while the data files go where
    // the status record itself says. Changing MainDataDir moves them all together.
    WriteFile(OnDrive(drive, kBbsPath) / "STATUS.DAT", BytesOf(Status));
    WriteFile(data / "USER.LST", BytesOfAll(Users));
    WriteFile(data / "MODEM.DAT", BytesOf(Modem));
    // The file holds one set of flags for each user in the order of USER.LST, so the shared set is
    // repeated: two users give two equal records.
    WriteFile(data / "FZSCAN.DAT", Repeat(BytesOf(NewScan), Users.size()));
    WriteFile(data / "SPROT.DAT", BytesOfAll(Protocols));
    WriteFile(data / "BPROT.DAT", BytesOfAll(BatchProtocols));
    fs::create_directories(OnDrive(drive, Status.WorkDir.View()));

    std::string sections;
    for (const BoardSection& section : Sections) {
        sections += BytesOf(section.Rec);
        WriteSection(drive, section);
    }
    WriteFile(data / "FBOARDS.DAT", sections);
}

UserRec NewUser(std::string_view name, int number) {
    UserRec user{.Name = name,
                 .LastDate = PackDate(1996, 1, 2),
                 .UploadK = 1000.0,
                 .UserNumber = static_cast<int16_t>(number),
                 .Uploads = 10,
                 .FilePoints = 100,
                 .SecurityLevel = 50,
                 .FileLevel = 50,
                 .ScreenWidth = 80,
                 .ScreenLength = 24,
                 .ColorTable = kColorTable};
    for (const auto option :
         {UserOption::Ansi, UserOption::Colour, UserOption::PagePause, UserOption::HotKeys}) {
        user.Options.Set(option);
    }
    return user;
}

// Seven bits hold the years since 1900, four the month and five the day. 2 January 1996 gives 96 *
// 512 + 1 * 32 + 2 = 49186. Nothing is checked, so the year must lie between 1900 and 2027.
PackedDate PackDate(int year, int month, int day) {
    return static_cast<uint16_t>((year - 1900) << 9 | month << 5 | day);
}

std::string DoorSysText(const DoorSys& call) {
    std::array<std::string, 31> lines;
    // Counts from 1, as the lines of DOOR.SYS are numbered. Lines that are not set stay empty but
    // are still written, since a reader finds each value by its line number.
    const auto line = [&](size_t number) -> std::string& { return lines[number - 1]; };
    line(1) = "COM" + FormatLongInt(call.ComPort) + ':';
    line(2) = FormatLongInt(call.Baud);
    line(3) = FormatLongInt(call.DataBits);
    line(5) = FormatLongInt(call.LockedBaud);
    // The time is kept in seconds but written in minutes, so an hour becomes 60.
    line(19) = FormatReal(call.TimeAllowed / kSecondsPerMinute);
    line(20) = call.GraphicsMode;
    line(26) = FormatLongInt(call.UserRecordNumber);
    std::string text;
    for (const std::string& each : lines) text += each + "\r\n";
    return text;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: without it a full disk might show up when the stream is
    // destroyed, where the error would go unnoticed.
    if (!(file << bytes << std::flush)) throw std::runtime_error("Cannot write " + path.string() + '.');
}

}  // namespace kvo::board
