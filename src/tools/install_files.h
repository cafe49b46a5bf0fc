// The doors that INSTALL sets up, and the files that it writes for them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kvo {

struct Module {
    std::string_view Name;
    bool ListsFiles = false;  // and so needs DIZEXT.BAT
    bool Pauses = false;
    std::string_view Switches;
};

constexpr std::array<Module, 10> kModules{{
    {.Name = "KVOBCD"},
    {.Name = "KVOBDD"},
    {.Name = "KVOBLD", .Pauses = true},
    {.Name = "KVOBRD"},
    {.Name = "KVOFDD"},
    {.Name = "KVOFTD", .ListsFiles = true},
    {.Name = "KVOLTD", .ListsFiles = true},
    {.Name = "KVONDD"},
    {.Name = "KVONTD", .ListsFiles = true, .Switches = " /OA"},
    {.Name = "KVOSTD", .ListsFiles = true},
}};

std::string ExtractorBatchText();
std::string ConfigText(const Module& module);
std::string StartBatchText(const Module& module, const std::string& bbs_path);

}  // namespace kvo
