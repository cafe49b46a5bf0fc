/*
 * Prepares the directory that serves as drive C: and leaves the process inside the board, ready to
 * run doors. The environment comes first, because the later steps use DOS paths and commands. A
 * missing or unfinished board is laid out in full; then, new or old, its data files are checked
 * and the doors' programs brought up to date. Damage is reported by an exception and not repaired,
 * so that a board in use is not overwritten.
 */
#include "board/setup.h"

#include "board/sample_board.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/program.h"
#include "platform/teletype.h"
#include "tools/install_files.h"

namespace kvo::board {
namespace {

namespace fs = std::filesystem;

// There while the board is laid out, so that a layout that was interrupted is begun again.
constexpr const char* kUnfinishedMark = "UNFINISHED";

struct NeededFile {
    const char* Path;
    size_t RecordSize;
};
constexpr std::array<NeededFile, 8> kNeededFiles{{
    {"BBS/STATUS.DAT", sizeof(StatusRec)},
    {"BBS/LDATE1.DAT", sizeof(PackedDate)},
    {"BBS/DATA/USER.LST", sizeof(UserRec)},
    {"BBS/DATA/MODEM.DAT", sizeof(ModemRec)},
    {"BBS/DATA/FBOARDS.DAT", sizeof(FileSectionRec)},
    {"BBS/DATA/FZSCAN.DAT", sizeof(NewScanRec)},
    {"BBS/DATA/SPROT.DAT", sizeof(ProtocolRec)},
    {"BBS/DATA/BPROT.DAT", sizeof(BatchProtocolRec)},
}};

// Goes up two levels from the running program: a program at build/host/demo gives build, in which
// bin and host/dos are expected.
fs::path BuildDirectory() {
    return fs::path(OwnHostPath()).parent_path().parent_path();
}

void Run(const std::string& command) {
    if (RunCommandLine(command) != 0) throw std::runtime_error("This did not work: " + command);
}

void LayOut(const fs::path& drive) {
    WriteOutput("Laying out a sample board in " + drive.string() + "\n");
    WriteFile(drive / kUnfinishedMark, "");
    SampleBoard().Write(drive);
    fs::create_directories(drive / "DOS");
    // Overwriting is needed because an interrupted layout may have left some of these files
    // behind, and a plain copy would fail on them.
    constexpr auto kReplacing = fs::copy_options::overwrite_existing | fs::copy_options::recursive;
    fs::copy(BuildDirectory() / "host/dos", drive / "DOS", kReplacing);
    WriteFile(drive / "DOS/SHELLLOC.BAT",
              "REM While this file is on PATH, Ctrl-D in the chat opens a shell.\r\n");
    fs::copy(BuildDirectory() / "bin", drive / "SETUP", kReplacing);
    // Two lines of input for INSTALL, which reads them in place of a keyboard: the letter C, then
    // the board's directory.
    WriteFile(drive / "SETUP/ANSWERS", std::string("C\n") + kBbsPath + '\n');

    // The command and its answer file are both named without a path, so they are looked for from
    // here.
    ChangeDirectory("C:\\SETUP");
    Run("INSTALL <ANSWERS");
    ChangeDirectory(kBbsPath);
    Run("C:\\SETUP\\KVOLD <NUL >NUL");
    // Reached when both commands have returned 0. If either fails, Run throws, the mark stays, and
    // the next start lays the board out again.
    fs::remove(drive / kUnfinishedMark);
}

[[noreturn]] void ReportDamage(const fs::path& drive, const fs::path& file) {
    throw std::runtime_error("The sample board is damaged: " + file.string() +
                             " is missing or cut short. Remove " + drive.string() + " to get a new one.");
}

void CheckRecords(const fs::path& drive) {
    for (const auto& [path, record_size] : kNeededFiles) {
        std::error_code missing;
        const uintmax_t size = fs::file_size(drive / path, missing);
        // The error is tested first, since the size means nothing after one. An empty file counts
        // as damaged, and so does one that ends within a record: with records of 100 bytes, 200
        // passes and 250 does not.
        if (missing || size == 0 || size % record_size != 0) ReportDamage(drive, path);
    }
}

// Not by INSTALL, which would replace the configuration files too.
void UpdateDoors(const fs::path& drive) {
    for (const Module& module : kModules) {
        const std::string name(module.Name);
        const fs::path directory = fs::path("BBS") / name;
        for (const fs::path& file : {directory / (name + ".CFG"), fs::path("BBS") / (name + ".BAT")}) {
            if (!fs::exists(drive / file)) ReportDamage(drive, file);
        }
        // An existing program is replaced when the built one is newer, and a missing one is
        // copied. The configuration and batch files are merely required to exist, so the settings
        // in them survive.
        fs::copy(BuildDirectory() / "bin" / (name + ".EXE"), drive / directory,
                 fs::copy_options::update_existing);
    }
}

}  // namespace

void SetUpBoard(const fs::path& drive) {
    SetEnvironment("KVO_DRIVE_C", drive);
    SetEnvironment("COMSPEC", BuildDirectory() / "bin" / kInterpreterName);
    // The drive's DOS directory goes in front, so its commands are found before any of the same
    // name on the host.
    SetEnvironment("PATH", (drive / "DOS").string() + ':' + GetEnvironment("PATH").value_or(""));
    if (!fs::exists(drive / "BBS") || fs::exists(drive / kUnfinishedMark)) LayOut(drive);
    CheckRecords(drive);
    UpdateDoors(drive);
    ChangeDirectory(kBbsPath);
}

}  // namespace kvo::board
