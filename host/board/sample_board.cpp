/*
 * Fills a board with sections that differ in the ways a door has to deal with: many files, free
 * files, a password, and files that are copied before use. AddArchives turns the title tables into
 * small ZIP files whose size, date and cost follow from their position and version. Dates count
 * back from today, so that a newly made board has files from before and after its caller's last
 * visit.
 */
#include "board/sample_board.h"

#include "board/sample_files.h"
#include "platform/clock.h"
#include "runtime/text.h"

namespace kvo::board {
namespace {

struct Title {
    const char* Stem;
    const char* Description;
};

constexpr std::array<Title, 8> kUtilities{{
    {"DIRSRT", "Sorts a directory by name, date or size"},
    {"HEXVIEW", "Hex viewer with search, bookmarks and a ruler for those who count their bytes"},
    {"DUPFIND", "Finds files that are on the disk twice"},
    {"MEMMAP", "Shows what is loaded in memory, and where"},
    {"PHONES", "Dialling directory with notes"},
    {"SPOOLER", "Background print spooler"},
    {"TICK", "A clock in the corner of the screen"},
    {"WORDCNT", "Counts the lines, words and letters of a text"},
}};

constexpr std::array<Title, 3> kGames{{
    {"CAVERNS", "Text adventure under a mountain"},
    {"ORBIT", "Land the capsule before the fuel runs out"},
    {"TILES", "Sliding puzzle in sixteen colours"},
}};

constexpr std::array<Title, 2> kMembersOnly{
    {{"MINUTES", "Minutes of the last meeting"}, {"ROSTER", "Who is who"}}};
constexpr std::array<Title, 2> kDisc{{{"ATLAS", "Maps of the world"}, {"FONTS", "Screen fonts"}}};

// The literal is broken after \x13 because B is a hexadecimal digit and would be taken into the
// escape.
constexpr std::string_view kWelcome =
    "~*Welcome to \x13"
    "B\r\n"
    "\r\n"
    "Hello \x15U. You have \x15^ file points and \x15% minutes left.\r\n"
    "The files of this section are free. The password of the members' section is SESAME.\r\n";

PackedDate DaysAgo(int days) {
    const DateTime then = GetDateTime(Now() - std::chrono::days(days));
    return PackDate(then.Year, then.Month, then.Day);
}

void AddArchives(BoardSection& section, std::span<const Title> titles, int versions) {
    for (const Title& title : titles) {
        for (int version = 1; version <= versions; ++version) {
            // Taken before the file is added, so it is the file's index in the section. It seeds
            // the noise and sets its length: 700 bytes for the first file, 790 for the second, and
            // 199,510 for the last of the 48 utilities.
            const auto number = static_cast<int>(section.Files.size());
            const std::string stem = title.Stem + FormatLongInt(version);
            const std::string file_id =
                stem + ", version " + FormatLongInt(version) + ".0\r\n" + title.Description + ".\r\n";
            const std::string archive = ZipArchive(
                {{"FILE_ID.DIZ", file_id}, {stem + ".DAT", Noise(700 + number * number * 90, number)}});
            // The newest version is 0 to 11 days old and each earlier one 30 days older, give or
            // take that spread. DIRSRT6 has index 5 and is 5 days old; HEXVIEW6 has index 11 and
            // is 11 days old. With the last visit 7 days ago, the first is new and the second is
            // not.
            const PackedDate date = DaysAgo((versions - version) * 30 + number % 12);
            // The cost runs 1, 2, 0 over the versions, so each third version is free. It is set
            // through the returned reference, which the next AddFile may invalidate.
            section.AddFile(stem + ".ZIP", title.Description, archive, PackedDateToStr(date)).Rec.PointCost =
                version % 3;
        }
    }
}

}  // namespace

Board SampleBoard() {
    Board board;
    for (UserRec& user : board.Users) user.LastDate = DaysAgo(7);

    AddArchives(board.AddSection("Utilities", "UTILS"), kUtilities, 6);
    AddArchives(board.AddSection("Games", "GAMES"), kGames, 3);

    // This reference, like those to the sections below, is finished with before the next
    // AddSection, which may move all the sections in memory.
    BoardSection& free = board.AddSection("Free Reading and Pictures", "FREE");
    free.Rec.AccountFlags.Set(AccountFlag::Free);
    free.AddFile("WELCOME.TXT", "About this board; try the ASCII protocol", std::string(kWelcome),
                 GetDateStr());
    free.AddFile("FOG.GIF", "The harbour in thick fog", GifPicture(640, 480), PackedDateToStr(DaysAgo(20)));

    BoardSection& members = board.AddSection("Members (password SESAME)", "MEMBERS");
    members.Rec.Password = "SESAME";
    AddArchives(members, kMembersOnly, 1);

    BoardSection& disc = board.AddSection("CD-ROM", "CDROM");
    disc.Rec.SectionFlags.Set(SectionFlag::CopyToWorkDir);
    AddArchives(disc, kDisc, 2);
    return board;
}

}  // namespace kvo::board
