// Whether a caller may have a file.
#pragma once

#include <string_view>

#include "engine/file_list.h"

namespace kvo {

constexpr std::string_view kNotEnoughTime = "Not enough time left on-line to download file(s).";
constexpr std::string_view kNotInDirectory = "The file is not in the directory (it may be on request).";

// The connect rate, or the modem's when the host gives none.
int32_t GetRate();
// For 128 bytes; no time at all when there is no rate.
double GetSecondsPerBlock();

bool PaysFilePoints();

enum class CheckMode {
    Download,  // points, time and presence
    Archive,   // kind and presence
};

// Tells the caller the first reason against it.
bool CheckFileAvailable(const ListedFile& file, CheckMode mode);
// To the caller and in SYSOP.LOG.
void ReportMissingFile(std::string_view directory, std::string_view name);

// True when the caller's ratios allow another file of the section, with the queue counted as
// downloaded. Otherwise the caller is told why not.
bool CheckRatio(const FileSection& section);

}  // namespace kvo
