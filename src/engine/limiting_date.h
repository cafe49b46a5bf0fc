// The date from which files are new to the caller, and the sections to search for them.
#pragma once

#include <string>

#include "engine/engine_records.h"

namespace kvo {

// Both are "MM/DD/YY".
struct LimitingDate {
    std::string Default;  // the caller's last call, as it stood when KVOLD ran
    std::string Date;     // the caller's own choice, or else the default
};

// Also sets LimitDayNumber. A choice that is another caller's, or says nothing new, is erased.
LimitingDate LoadLimitingDate();

// Makes `date` the caller's limiting date for the doors that follow.
void SaveLimitingDate(const LimitingDate& loaded, const std::string& date);

NewScanRec ReadNewScanSections();

}  // namespace kvo
