/*
 * Turns a door's parameters into settings in the engine's state. ParseCommandLine first checks
 * their number against the door's rules, and with too few it prints the usage text and throws
 * Halt. Otherwise StoreSwitch takes them one at a time, so a later switch replaces an earlier one
 * with the same letter.
 */
#include "engine/command_line.h"

#include "engine/engine_state.h"
#include "platform/console.h"
#include "runtime/halt.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Longer numbers are cut to this many characters.
constexpr size_t kLongestGroupNumber = 3;

void ShowUsage(const std::string& name, const CommandLineRules& rules) {
    // Builds the tail of both the usage line and the example, leaving out the switches that the
    // door does not show.
    const auto switches = [&](const char* group, const char* option) {
        return std::string(" ") + (rules.ShowG ? group : "") + ' ' + (rules.ShowO ? option : "");
    };
    TellSysopLine("\a\a\aUsage: " + name + " /P<bbspath>" + switches("/G<grpcfgnum>", "/O<option>"));
    TellSysopLine();
    TellSysopLine("<bbspath>    =  Path to STATUS.DAT/DOOR.SYS");
    if (rules.ShowG) {
        TellSysopLine("<grpcfgnum>  =  0 - Ask User to specify Group");
        TellSysopLine("                1-100 Group Configuration file to use");
    }
    if (rules.ShowO) {
        TellSysopLine("<option>     =  A - Ask (Current Section or Global Search)");
        TellSysopLine("                C - Current Section Search");
        TellSysopLine("                G - Global Search");
    }
    TellSysopLine();
    TellSysopLine("Example:  " + name + " /PC:\\BBS" + switches("/G1", "/OA"));
}

void StoreSwitch(std::string_view text, const CommandLineRules& rules) {
    // The sign is optional and just one is removed, so "/OG", "-OG" and "OG" all store G.
    if (text.starts_with('-') || text.starts_with('/')) text.remove_prefix(1);
    const std::string_view value = Slice(text, 1);
    if (text.starts_with('G')) Engine.GroupConfigNumber = value.substr(0, kLongestGroupNumber);
    if (text.starts_with('O') && rules.ShowO && !value.empty()) Engine.OptionLetter = value.front();
    // Trailing backslashes are cut: "/PC:\BBS\" stores C:\BBS. For a value with nothing but
    // backslashes the search gives npos, and adding 1 wraps it to 0, which leaves an empty path.
    if (text.starts_with('P')) Engine.BbsPath = value.substr(0, value.find_last_not_of('\\') + 1);
}

}  // namespace

void ParseCommandLine(std::string_view module_name, const CommandLineRules& rules,
                      std::span<const std::string> parameters) {
    if (parameters.size() < rules.MinParams) {
        ShowUsage(UpperCase(module_name), rules);
        throw Halt{};
    }
    // Raised to capitals first, since StoreSwitch compares with capital letters; "/oc" works like
    // "/OC". The path is raised with it.
    for (const std::string& parameter : parameters) StoreSwitch(UpperCase(Trim(parameter)), rules);
}

}  // namespace kvo
