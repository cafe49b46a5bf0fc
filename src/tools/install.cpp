// INSTALL sets the ten doors up under the host's directory. It is run where the door programs are.
#include <chrono>
#include <thread>

#include "platform/ascii.h"
#include "platform/directory.h"
#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/program.h"
#include "platform/teletype.h"
#include "platform/text_file.h"
#include "tools/install_files.h"

namespace kvo {
namespace {

// With the longest command that is built on it, this fills the 79 characters of a DOS line.
constexpr size_t kLongestEntry = 55;

// The last words of an install that cannot go on.
struct Failure {
    std::string Text;
};

constexpr const char* kAborted = "Aborting the install program .... ";
constexpr const char* kNoDirectories = "Error, cannot create subdirectories, please check\nyour drive.";
constexpr const char* kNoCopy = "Error, cannot install the modules for KVOSUITE\nPlease check your drive.";
constexpr const char* kNoFiles =
    "Error, cannot create the *.BAT files for KVOSUITE\nPlease check your drive.";
constexpr const char* kIncomplete =
    "Due to an ERROR, install is not complete\nPlease make sure you have all the modules in\ninstall "
    "directory...";

void Say(const std::string& text) {
    WriteOutput('\n' + text);
}

void CreateFile(const std::string& path, const std::string& text) {
    if (!Succeeds([&] { WriteWholeFile(path, text); })) throw Failure{kNoFiles};
}

void AskToContinue() {
    Say("            Welcome to Selkor Software  \"KVOSUITE\"\n");
    Say("  This install program is about to place the software in");
    Say("         the proper directories on your system.");
    Say("      It will also create the KVO???.BAT files for your system. ");
    Say("          Do you wish to (C)ontinue or any other");
    Say("                     key to exit. \n      ");
    if (ToUpper(ReadInputKey().value_or('\0')) != 'C') throw Failure{kAborted};
}

std::string AskBbsPath() {
    Say("Please enter the full path and location of your Main KVO bbs files.");
    Say("Ect:  C:\\BBS\n      ");
    auto entry = ReadInputLine();
    // Piped answers usually give the first key a line of its own.
    if (entry == "" && !InputIsTerminal()) entry = ReadInputLine();
    if (!entry) throw Failure{kAborted};
    return UpperCase(*entry);
}

// The entry goes into command lines and batch files, where a blank, a redirection sign or a percent
// sign would change the command, and it must mean the same from every directory.
bool IsUsableEntry(std::string_view entry) {
    return entry.size() <= kLongestEntry && IsFullPath(entry) &&
           std::ranges::none_of(entry, [](char c) { return IsControl(c) || IsOneOf(c, " <>|%"); });
}

void CreateModuleDirectories(const std::string& bbs_path) {
    const std::string start = CurrentDirectory();
    if (!IsUsableEntry(bbs_path) || !Succeeds([&] { ChangeDirectory(bbs_path); })) {
        throw Failure{"Error, cannot change to that directory.  Please check\nyour entry: " + bbs_path};
    }
    for (const Module& module : kModules) {
        const bool exists = !FindEntries(module.Name).empty();
        if (!exists && !Succeeds([&] { MakeDirectory(module.Name); })) throw Failure{kNoDirectories};
    }
    ChangeDirectory(start);
}

void InstallModule(const Module& module, const std::string& bbs_path) {
    const std::string name(module.Name);
    const std::string target = bbs_path + '\\' + name;
    CreateFile(name + ".CFG", ConfigText(module));
    Say("Installing " + name + ".EXE\n");
    if (RunCommandLine("copy " + name + ".??? " + target + ' ') != 0) throw Failure{kNoCopy};
    if (module.ListsFiles) {
        Say("Installing DIZEXT.BAT\n");
        if (RunCommandLine("COPY DIZEXT.BAT " + target) != 0) throw Failure{kNoCopy};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    CreateFile(target + ".BAT", StartBatchText(module, bbs_path));
}

bool Verify(const Module& module, const std::string& bbs_path) {
    const std::string name(module.Name);
    const std::string program = bbs_path + '\\' + name + '\\' + name + ".EXE";
    Say("Checking for " + program);
    if (!FindEntries(program).empty()) return true;
    WriteOutput("\a\n");
    Say("ERROR: module " + program + " not found");
    Say(" -enter any key to continue-\n");
    ReadInputKey();
    return false;
}

void Install() {
    AskToContinue();
    const std::string bbs_path = AskBbsPath();
    CreateFile("DIZEXT.BAT", ExtractorBatchText());
    CreateModuleDirectories(bbs_path);
    for (const Module& module : kModules) InstallModule(module, bbs_path);

    Say("Verifying modules now.");
    bool complete = true;
    for (const Module& module : kModules) complete &= Verify(module, bbs_path);
    EraseFile("NULL");
    if (!complete) throw Failure{kIncomplete};
    Say("Install is completed, please refer to the doc's on\nsetting up the KVO menus'\n");
}

}  // namespace
}  // namespace kvo

int main() {
    try {
        kvo::Install();
        return 0;
    } catch (const kvo::Failure& failure) {
        kvo::Say(failure.Text + '\n');
    } catch (const kvo::DosError& error) {
        kvo::Say(std::string(error.what()) + '\n');
    }
    return 1;
}
