/*
 * Builds a ChatConfig from a text file named after the module. The trimmed lines are read in one
 * go, then each is tested against the known keys, and a line that matches none changes nothing.
 * Settings without a usable line keep the defaults of ChatConfig. A later usable line replaces an
 * earlier one, except that sysop names add up.
 */
#include "runtime/module_config.h"

#include "runtime/record_file.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr int kLineStyles = 4;
constexpr int kMostScrollLines = 9;
constexpr size_t kMostSysopNames = 9;
constexpr size_t kLongestName = 36;

// A number outside 1 to `highest` leaves the setting as it was. Text that is no number comes back
// from StrToLong as -1 and is refused by the same test.
void SetIfInRange(int& setting, std::string_view value, int highest) {
    const int32_t number = StrToLong(value);
    if (number >= 1 && number <= highest) setting = number;
}

void ApplyLine(std::string_view line, ChatConfig& config) {
    if (const auto text = SettingOf(line, "HELLO_STRING")) config.HelloString = *text;
    if (const auto text = SettingOf(line, "SHELL_STRING")) config.ShellString = *text;
    if (const auto style = SettingOf(line, "LINE_STYLE")) SetIfInRange(config.LineStyle, *style, kLineStyles);
    if (const auto lines = SettingOf(line, "SCROLL_LINES")) {
        SetIfInRange(config.ScrollLines, *lines, kMostScrollLines);
    }
    if (SettingOf(line, "SYSOP_BOTTOM")) config.SysopBottom = true;
    // The one key that counts only in capitals.
    if (line.starts_with("SYSOP_NAMES") && config.SysopNames.size() < kMostSysopNames) {
        // The exact match above implies a match in any case, so the optional holds a value here.
        config.SysopNames.push_back(ProperCase(SettingOf(line, "SYSOP_NAMES")->substr(0, kLongestName)));
    }
}

}  // namespace

std::vector<std::string> ReadConfigLines(std::string_view module_name) {
    const std::string name = UpperCase(module_name) + ".CFG";
    return ReadTrimmedLines(name, name, "access");
}

std::optional<std::string_view> SettingOf(std::string_view line, std::string_view key) {
    // Only the prefix is compared and no separator is needed: "LINE_STYLE 3" and "LINE_STYLE3"
    // both yield "3".
    if (!StartsWithIgnoringCase(line, key)) return std::nullopt;
    return TrimLeft(line.substr(key.size()));
}

ChatConfig ReadChatConfig(std::string_view module_name) {
    ChatConfig config;
    for (const std::string& line : ReadConfigLines(module_name)) ApplyLine(line, config);
    return config;
}

}  // namespace kvo
