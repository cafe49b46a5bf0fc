// A temporary directory that serves as drive C:.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kvo::test {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

fs::path BuiltFile(const fs::path& below_build_directory);

class ScratchDrive {
public:
    ScratchDrive();
    ScratchDrive(const ScratchDrive&) = delete;
    ScratchDrive& operator=(const ScratchDrive&) = delete;
    ~ScratchDrive();

    // Paths are Linux ones, below the root of the drive.
    [[nodiscard]] fs::path Path(const fs::path& path = ".") const {
        return (root_ / path).lexically_normal();
    }
    [[nodiscard]] bool Has(const fs::path& path) const { return fs::exists(fs::symlink_status(Path(path))); }
    [[nodiscard]] std::string Read(const fs::path& path) const;
    [[nodiscard]] std::vector<std::string> Lines(const fs::path& path) const;
    void Write(const fs::path& path, std::string_view bytes) const;
    void Patch(const fs::path& path, size_t offset, std::string_view bytes) const;
    // A shell script in C:\DOS, which is on PATH.
    void AddProgram(const std::string& name, const std::string& script) const;

    // Every file with its bytes.
    [[nodiscard]] std::map<std::string, std::string> Snapshot(const fs::path& directory = ".") const;

    // Stops the wall clock of the programs started from now on at "2026-12-26 21:05:00", or moves it.
    void SetClock(const std::string& time);
    // Has time pass a hundred times as fast for them instead.
    void HurryClock();
    // Or lets their clocks run, the steady one too, and moves them all on by so much.
    void SkipTime(std::chrono::seconds time);

    // Makes it C: for this process too, and the current directory.
    void Enter() const;

    // What programs are started with.
    Environment Variables;

private:
    fs::path root_;
    std::chrono::seconds skipped_{};
};

}  // namespace kvo::test
