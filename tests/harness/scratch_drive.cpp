/*
 * Gives a test a temporary directory as drive C:, with helpers to fill, change and read it.
 * Variables holds the environment for programs started later, including the search path and the
 * clock settings; changing it does not reach a program that is already running. The clock file on
 * the drive does reach one that was started with it.
 */
#include "harness/scratch_drive.h"

#include <fstream>
#include <sstream>

#include "board/board.h"
#include "platform/environment.h"

namespace kvo::test {

fs::path BuiltFile(const fs::path& below_build_directory) {
    return BUILD_DIRECTORY / below_build_directory;
}

ScratchDrive::ScratchDrive() {
    std::string pattern = fs::temp_directory_path() / "kvo-XXXXXX";
    // mkdtemp replaces the X's in the string itself, which is why pattern is not const.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("No temporary directory");
    // Resolves links in the temporary path, so that paths below the drive have one spelling.
    root_ = fs::canonical(pattern);
    Variables = {{"KVO_DRIVE_C", root_},
                 {"PATH", Path("DOS").string() + ':' + BuiltFile("host/dos").string() + ":/usr/bin:/bin"},
                 {"TZ", "UTC"},
                 // libfaketime is loaded ahead of the sanitizer's run time.
                 {"ASAN_OPTIONS", "verify_asan_link_order=0:abort_on_error=1"},
                 {"UBSAN_OPTIONS", "abort_on_error=1"}};
}

ScratchDrive::~ScratchDrive() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string ScratchDrive::Read(const fs::path& path) const {
    std::ostringstream bytes;
    // A missing file reads as empty, like one without bytes; Has tells them apart.
    bytes << std::ifstream(Path(path), std::ios::binary).rdbuf();
    return bytes.str();
}

std::vector<std::string> ScratchDrive::Lines(const fs::path& path) const {
    std::vector<std::string> lines;
    std::istringstream text(Read(path));
    // "a\r\nb\r\n" gives "a" and "b", with no empty line after the last break.
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void ScratchDrive::Write(const fs::path& path, std::string_view bytes) const {
    board::WriteFile(Path(path), bytes);
}

void ScratchDrive::Patch(const fs::path& path, size_t offset, std::string_view bytes) const {
    // Opening for both reading and writing keeps the other bytes and does not create a missing
    // file.
    std::fstream file(Path(path), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset)) << bytes;
}

void ScratchDrive::AddProgram(const std::string& name, const std::string& script) const {
    Write("DOS/" + name, "#!/bin/sh\n" + script + '\n');
    fs::permissions(Path("DOS/" + name), fs::perms::owner_all);
}

std::map<std::string, std::string> ScratchDrive::Snapshot(const fs::path& directory) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Path(directory))) {
        // Names are relative to the root of the drive, even when the snapshot is of a directory
        // below it.
        if (entry.is_regular_file()) files[entry.path().lexically_relative(root_)] = Read(entry.path());
    }
    return files;
}

void ScratchDrive::SetClock(const std::string& time) {
    // A running door must never find the file half written.
    Write("CLOCK.NEW", time);
    fs::rename(Path("CLOCK.NEW"), Path("CLOCK"));
    // insert leaves names that are already set, so a later call changes the file alone.
    Variables.insert({{"LD_PRELOAD", FAKETIME_LIBRARY},
                      {"FAKETIME_TIMESTAMP_FILE", Path("CLOCK")},
                      {"FAKETIME_NO_CACHE", "1"},
                      {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                      {"NO_FAKE_STAT", "1"}});
}

void ScratchDrive::HurryClock() {
    Variables.insert({{"LD_PRELOAD", FAKETIME_LIBRARY}, {"FAKETIME", "+0 x100"}, {"NO_FAKE_STAT", "1"}});
}

void ScratchDrive::SkipTime(std::chrono::seconds time) {
    // The offset counts from real time, so the file needs the sum: skipping 60 and then 30 seconds
    // writes "+60" and then "+90".
    skipped_ += time;
    SetClock('+' + std::to_string(skipped_.count()));
    // Assigned and not inserted, because SetClock has just put "1" there on a first call.
    Variables["FAKETIME_DONT_FAKE_MONOTONIC"] = "0";
}

void ScratchDrive::Enter() const {
    // The environment and the current directory belong to the whole process, so the drive entered
    // last is the one in force.
    SetEnvironment("KVO_DRIVE_C", root_);
    fs::current_path(root_);
}

}  // namespace kvo::test
