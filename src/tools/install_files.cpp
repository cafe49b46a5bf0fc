/*
 * Builds the texts of the files that INSTALL writes, out of a Module row and the host's path
 * alone. The functions touch no disk and leave the file names to the caller.
 */
#include "tools/install_files.h"

namespace kvo {

std::string ExtractorBatchText() {
    std::string text =
        "rem BATCH FILE FOR SELKOR SOFTWARE K.V.O. FILE SYSTEM\r\n"
        "rem *************************************************\r\n"
        "if %3==ZIP goto zipfile\r\n"
        "if %3==RAR goto rarfile\r\n"
        "if %3==ARJ goto arjfile\r\n"
        "if %3==LZH goto lzhfile\r\n"
        "if %3==PAK goto pakfile\r\n"
        "if %3==SDN goto pakfile\r\n"
        "if %3==ZOO goto zoofile\r\n"
        "if %3==ARC goto arcfile\r\n"
        "rem *** File not recongized ***\r\n"
        "goto end\r\n"
        "\r\n";
    // The labels must match the gotos above, but the order is free, since each block is reached by
    // its label.
    constexpr std::array<std::pair<const char*, const char*>, 7> kExtractors{{
        {"zipfile", "pkunzip"},
        {"rarfile", "rar x"},
        {"arjfile", "arj x"},
        {"arcfile", "pkxarc"},
        {"lzhfile", "lha e"},
        {"pakfile", "pak e"},
        {"zoofile", "zoo -extract"},
    }};
    for (const auto& [label, command] : kExtractors) {
        // The closing goto keeps one extractor from running on into the next.
        text += std::string(":") + label + "\r\n" + command + " %1%2.%3 %4 %5\r\ngoto end\r\n";
    }
    return text + ":end\r\n";
}

std::string ConfigText(const Module& module) {
    // Ctrl-U and J is the information code for the caller's name.
    std::string text =
        "% Selkor Software KVOSUITE\r\n"
        "%\r\n"
        "HELLO_STRING Hello \x15J,\r\n"
        "LINE_STYLE 1\r\n"
        "SCROLL_LINES 1\r\n";
    if (module.Pauses) text += "USE_PAUSE\r\n%To cancel pause - comment it out with a %\r\n";
    // The last line has no line end, here and in StartBatchText().
    return text + "% --- END CONFIG FILE ---";
}

std::string StartBatchText(const Module& module, const std::string& bbs_path) {
    const std::string name(module.Name);
    std::string text = "@ ECHO OFF\r\nCLS\r\n";
    text += "CD " + bbs_path + '\\' + name + "\r\n";
    // The switches bring their own leading blank: KVONTD under C:\BBS gives "KVONTD /PC:\BBS /OA".
    text += name + " /P" + bbs_path + std::string(module.Switches) + "\r\n";
    text += "CD " + bbs_path + "\r\n";
    return text + "EXIT";
}

}  // namespace kvo
