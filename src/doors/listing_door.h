// What the four listing and search doors have in common.
#pragma once

#include <string>

#include "engine/section_scanner.h"

namespace kvo {

// The sections and the single-file protocols, which the page prompt needs.
void LoadFileAreas();

bool AskAllSections();

// "<caller> scanned <what>", when the board logs searches.
void LogSearch(const std::string& what);

// Asks for a mask and lists the files that match it.
enum class Reach { CurrentSection, AllSections };
void ListByMask(Reach reach);

}  // namespace kvo
