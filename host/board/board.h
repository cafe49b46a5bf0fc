// A board as its host would keep it, in memory until it is written to a directory that is then C:.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "runtime/door_sys.h"
#include "runtime/host_records.h"

namespace kvo::board {

constexpr const char* kBbsPath = "C:\\BBS";

struct BoardFile {
    FileRec Rec;
    std::optional<std::string> Content;  // none for a file that is listed but not on disk
};

struct BoardSection {
    FileSectionRec Rec;
    std::vector<BoardFile> Files;

    // `date` is "MM/DD/YY".
    BoardFile& AddFile(std::string_view name, std::string_view description, std::string content,
                       std::string_view date = "06/15/95");
};

// It starts with a sysop, one caller, working protocols and no sections.
struct Board {
    Board();

    StatusRec Status;
    ModemRec Modem;
    std::vector<UserRec> Users;
    NewScanRec NewScan;  // every user's
    std::vector<BoardSection> Sections;
    std::vector<ProtocolRec> Protocols;
    std::vector<BatchProtocolRec> BatchProtocols;

    // Its files go to C:\FILES\<directory>.
    BoardSection& AddSection(std::string_view name, const std::string& directory);

    void Write(const std::filesystem::path& drive) const;
};

UserRec NewUser(std::string_view name, int number);
PackedDate PackDate(int year, int month, int day);

std::string DoorSysText(const DoorSys& call);

// Creates the directories that lead to it, and throws when the file cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kvo::board
