// The walk through the sections that the four listing and search doors share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/file_list.h"
#include "engine/listing.h"

namespace kvo {

// Which files to list.
struct Search {
    // The next record after the given one; kNoRecord when none is left.
    std::function<int64_t(SectionDir&, int64_t)> FindNext;
    std::string Highlight;
};
Search SearchByMask(const std::string& mask);
Search SearchForNewFiles();
// In names and descriptions, in any case. The text is in capitals.
Search SearchForText(const std::string& text);

class SectionScanner {
public:
    explicit SectionScanner(Search search) : search_(std::move(search)) {}

    // The section that the host has the caller in.
    void ScanCurrentSection();
    // Every section that the caller may enter; with `marked`, only those of the new-scan record.
    void ScanAllSections(const NewScanRec* marked = nullptr);
    // The prompt for the last page, or the message that there was none.
    void Finish(std::string_view nothing_found);

private:
    void Number(const FileSection& section);
    void ScanSection(const FileSection& section);
    void PrepareForPassword();
    void ListFiles(const FileSection& section);
    void EraseProgress() const;

    Search search_;
    Listing listing_;
    int next_file_number_ = 0;
    int64_t display_number_ = -1;
    bool need_header_ = true;  // the progress text is not on the screen
    bool found_any_ = false;
};

}  // namespace kvo
