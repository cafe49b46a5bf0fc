#include "engine/section_scanner.h"

#include "engine/engine_state.h"
#include "engine/listing_display.h"
#include "engine/page_prompt.h"
#include "engine/text_search.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr std::string_view kProgressText = "Searching section # ";

}  // namespace

Search SearchByMask(const std::string& mask) {
    return {[mask](SectionDir& dir, int64_t last) { return dir.FindNextMatchingFile(last, mask); }};
}

Search SearchForNewFiles() {
    return {[](SectionDir& dir, int64_t last) { return dir.FindNext(last, IsNewFile); }};
}

Search SearchForText(const std::string& text) {
    const auto find_next = [text](SectionDir& dir, int64_t last) {
        return dir.FindNext(last, [&](const FileRec& file) { return MentionsText(file, text); });
    };
    return {.FindNext = find_next, .Highlight = text};
}

void SectionScanner::ScanCurrentSection() {
    for (int64_t number = 0; number <= Session.User.CurrentArea; ++number) {
        const auto section = ReadSectionRec(number);
        if (!section) break;
        if (!CanAccessSection(*section)) continue;
        Number(*section);
        if (number == Session.User.CurrentArea) return ScanSection(*section);
    }
}

void SectionScanner::ScanAllSections(const NewScanRec* marked) {
    for (int64_t number = 0; number <= Engine.LastSectionIndex; ++number) {
        if (listing_.Stopped() || Session.ExitRequested) break;
        const auto section = marked == nullptr || marked->Has(number) ? ReadSectionRec(number) : std::nullopt;
        if (section && CanAccessSection(*section)) {
            Number(*section);
            ScanSection(*section);
        }
        CheckListingKeys(listing_);
        if (listing_.NextSection) listing_.Aborted = false;
        listing_.NextSection = listing_.SkipSection = false;
    }
}

void SectionScanner::Finish(std::string_view nothing_found) {
    EraseProgress();
    if (found_any_) {
        HandleListAction(listing_);
    } else {
        PrintNotice(nothing_found);
    }
    if (listing_.Aborted) {
        PrintNotice(Colour::Normal + "Listing aborted.");
        PauseForKey();
    }
}

void SectionScanner::Number(const FileSection& section) {
    display_number_ = Session.Status.SequentialSectionNumbers ? display_number_ + 1 : section.Number;
}

void SectionScanner::ScanSection(const FileSection& section) {
    if (NeedsPassword(section)) PrepareForPassword();
    if (listing_.Quit || !EnterFileSection(section)) return;
    if (need_header_) {
        PrintListLine("", listing_);
        Print(Colour::Highlight + kProgressText);
        need_header_ = false;
    }
    const std::string number = FormatLongInt(display_number_);
    Print(Colour::Highlight + number);
    ListFiles(section);
    EraseChars(number.size());
}

// The files listed so far get their prompt before the question scrolls them away.
void SectionScanner::PrepareForPassword() {
    EraseProgress();
    if (found_any_) HandleListAction(listing_);
    listing_.NextSection = listing_.SkipSection = false;
    need_header_ = true;
}

void SectionScanner::ListFiles(const FileSection& section) {
    SectionDir dir(section);
    bool header_shown = false;
    int64_t index = kNoRecord;
    while (!listing_.Stopped() && !Session.ExitRequested &&
           (index = search_.FindNext(dir, index)) != kNoRecord) {
        const ListedFile file{.Section = section, .Index = index, .Rec = dir.ReadFileRec(index)};
        if (!IsFileVisible(file.Rec)) continue;
        listing_.Index[next_file_number_] = {
            .Section = section.Number, .Record = index, .Name = file.Rec.Name.Text()};
        if (!std::exchange(header_shown, true)) {
            EraseProgress();
            ShowSectionHeader(section, display_number_, listing_);
        }
        ShowFileLine(file, next_file_number_, search_.Highlight, listing_);
        next_file_number_ = (next_file_number_ + 1) % static_cast<int>(listing_.Index.size());
        need_header_ = found_any_ = true;
        if (std::exchange(listing_.Prompted, false)) dir = SectionDir(section);
    }
    dir.Close();
}

void SectionScanner::EraseProgress() const {
    EraseChars(kProgressText.size() + FormatLongInt(display_number_).size());
}

}  // namespace kvo
