// The file sections of FBOARDS.DAT, and who may enter them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine_records.h"

namespace kvo {

struct FileSection : FileSectionRec {
    int64_t Number = -1;

    [[nodiscard]] bool IsFree() const { return AccountFlags.Has(AccountFlag::Free); }
    [[nodiscard]] bool CopiesFirst() const { return SectionFlags.Has(SectionFlag::CopyToWorkDir); }
};

// Counts the sections; it comes before any is read.
void GetLastSectionIndex();

// Nothing for a number that is no section's.
std::optional<FileSection> ReadSectionRec(int64_t number);

// A section that does not exist is free too.
bool IsFreeSection(int64_t number);

// By group and file level.
bool CanAccessSection(const FileSection& section);
bool NeedsPassword(const FileSection& section);

// True when the caller may enter and, where one is needed, has given the password.
bool EnterFileSection(const FileSection& section);

// True when some section keeps its files, or takes its uploads, there. Neither needs a count, or
// FBOARDS.DAT.
bool IsSectionDirectory(std::string_view directory);
bool IsUploadDirectory(std::string_view directory);

}  // namespace kvo
