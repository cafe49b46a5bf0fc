#include "engine/protocol_command.h"

#include <span>

#include "engine/engine_state.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Callers choose their own names, so nothing in one may redirect, climb a path or be an option.
std::string HarmlessCallerName() {
    const std::string_view name = Session.User.Name.View();
    std::string harmless;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool joins_a_word = IsOneOf(c, ".'-") && i > 0 && IsLetter(name[i - 1]);
        harmless += IsLetter(c) || IsDigit(c) || c == ' ' || joins_a_word ? c : '_';
    }
    return harmless;
}

std::string LastName() {
    const std::string name = HarmlessCallerName();
    const size_t blank = name.find(' ');
    return blank == std::string::npos ? "." : name.substr(blank + 1);
}

std::string PathMacro(char c, const MacroValues& values) {
    switch (static_cast<MacroCode>(c)) {
        case MacroCode::UploadDir: return std::string(WithoutLastChar(values.UploadDir));
        case MacroCode::CurrentDir: return Engine.BbsPath;
        case MacroCode::MainDataDir: return std::string(WithoutLastChar(Session.Status.MainDataDir.View()));
        default: return {c};
    }
}

std::string CommandMacro(char c, const MacroValues& values) {
    const DoorSys& call = Session.Call;
    switch (static_cast<MacroCode>(c)) {
        case MacroCode::Port: return FormatLongInt(Session.Status.PortNumber);
        case MacroCode::Baud:
            return FormatLongInt(call.LockedBaud != 0 ? call.LockedBaud : int32_t{Session.Modem.ModemBaud});
        case MacroCode::Directory: return std::string(WithoutLastChar(values.Directory));
        case MacroCode::RealBaud: return FormatLongInt(call.Baud);
        case MacroCode::FirstName: return std::string(CutAtFirstSpace(HarmlessCallerName()));
        case MacroCode::LastName: return LastName();
        default: return PathMacro(c, values);
    }
}

void InsertFileNamesIntoCommand(std::string& line, std::span<const std::string> names) {
    for (const std::string& name : names) {
        if (&name != names.data()) line += ' ';
        if (name.starts_with('-') && line.ends_with(' ')) line += "./";
        line += name;
    }
}

}  // namespace

bool NamesFiles(std::string_view command) {
    return IsOneOf(static_cast<char>(MacroCode::FileName), command);
}

std::optional<std::string> ExpandProtocolCommand(std::string_view command, const MacroValues& values) {
    std::string line;
    std::span names(values.FileNames);
    for (const char c : command) {
        if (static_cast<MacroCode>(c) != MacroCode::FileName) {
            line += CommandMacro(c, values);
            continue;
        }
        InsertFileNamesIntoCommand(line, names);
        // The code may stand again, and then means the first file.
        if (!names.empty()) names = names.first(1);
    }
    if (!NamesFiles(command) && !names.empty()) InsertFileNamesIntoCommand(line += ' ', names);
    if (line.size() > kLongestText) return std::nullopt;
    return line;
}

std::string ExpandLogFileName(std::string_view name, const MacroValues& values) {
    std::string expanded;
    for (const char c : name) expanded += PathMacro(c, values);
    return expanded;
}

}  // namespace kvo
