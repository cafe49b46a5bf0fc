// <module>.CFG, in the door's own directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo {

struct ChatConfig {
    std::string HelloString;
    std::string ShellString = "SysOp Shelled To Dos, One Moment...";
    int LineStyle = 1;
    int ScrollLines = 1;
    bool SysopBottom = false;
    // Those who may chat besides the board's own sysop. An empty one keeps its letter.
    std::vector<std::string> SysopNames;
};

// Comments need no handling: no key begins with "%".
std::vector<std::string> ReadConfigLines(std::string_view module_name);

// The rest of a line that begins with the key, in any case.
std::optional<std::string_view> SettingOf(std::string_view line, std::string_view key);

ChatConfig ReadChatConfig(std::string_view module_name);

}  // namespace kvo
