#include "engine/page_prompt.h"

#include "engine/download.h"
#include "engine/download_checks.h"
#include "engine/file_id.h"
#include "engine/line_editor.h"
#include "platform/scoped_value.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/screen_snapshot.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr size_t kMostSelected = 15;
constexpr int kHighestNumber = std::tuple_size_v<FileIndex> - 1;
constexpr int kNumberFieldWidth = 30;
constexpr int kMostOpenPrompts = 8;

struct HotKeyItem {
    std::string_view Key;
    std::string_view Word;
};
constexpr std::array<HotKeyItem, 6> kPromptItems{{
    {"Q", "uit "},
    {"S", "kipSection "},
    {"F", "ile_id.Diz "},
    {"D", "ownload "},
    {"A", "ddBatch "},
    {"OtherKey", "Continue"},
}};

void ShowHotKeyItem(const HotKeyItem& item) {
    Print(Colour::Question + "(");
    SetTextAttr(AttrOf(Colour::Question) + kBright);
    Print(std::string(item.Key) + (Colour::Question + ")").append(item.Word));
}

char AskListAction() {
    Print(Colour::Question + "[");
    for (const HotKeyItem& item : kPromptItems) ShowHotKeyItem(item);
    Print("]" + (Colour::Normal + " "));
    const char key = ToUpper(GetKeyPastChat());
    EraseChars(kScreenColumns - 1);
    return key;
}

// Takes the digits from the front of the text; nothing unless they are a file's number.
std::optional<int> TakeNumber(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    if (digits.empty() || StrToLong(digits) > kHighestNumber) return std::nullopt;
    return StrToLong(digits);
}

FileSelection AskFileNumbers() {
    Print(Colour::Prompt + "Enter file number(s): ");
    ShowInputField(kNumberFieldWidth);
    return ParseFileNumbers(InputUpper(kNumberFieldWidth));
}

// As its list has it now: the host may have edited, moved or removed it since it was shown.
std::optional<ListedFile> ReadChosenFile(const FileIndexEntry& entry) {
    const auto section = ReadSectionRec(entry.Section);
    if (!section) return std::nullopt;
    SectionDir dir(*section);
    const int64_t index = dir.FindFile(entry.Name, entry.Record);
    if (index == kNoRecord || !IsFileVisible(dir.ReadFileRec(index))) return std::nullopt;
    return ListedFile{.Section = *section, .Index = index, .Rec = dir.ReadFileRec(index)};
}

// Aborting ends only the rest of the chosen files; the listing itself goes on.
template <class Action>
void ForEachChosenFile(Listing& listing, Action act) {
    for (const int number : AskFileNumbers()) {
        if (listing.Aborted || Session.ExitRequested) break;
        if (!listing.Index[number]) continue;
        if (const auto file = ReadChosenFile(*listing.Index[number])) {
            act(*file, listing);
        } else {
            PrintNotice(kNotInDirectory);
        }
    }
    listing.Aborted = false;
}

void ShowFileIds(Listing& listing) {
    const ScreenSnapshot page = SaveScreen();
    bool shown = false;
    ForEachChosenFile(listing, [&](const ListedFile& file, Listing&) { shown |= ShowFileId(file, listing); });
    if (shown) RestoreScreen(page);
}

// Not through PrintListLine: on a very short screen these lines would bring the prompt back.
void Acknowledge(std::string_view message, Listing& listing) {
    DisplayWrappedLine("", listing);
    DisplayWrappedLine(Colour::Answer + message, listing);
}

}  // namespace

FileSelection ParseFileNumbers(std::string_view text) {
    FileSelection selection;
    while (!text.empty()) {
        const std::optional<int> first = TakeNumber(text);
        std::optional<int> last = first;
        if (text.starts_with('-')) {
            text.remove_prefix(1);
            last = TakeNumber(text);
            // A broken range counts for its start only when nothing follows it.
            if (text.empty() && last < first) last = first;
        } else {
            text = Slice(text, 1);
        }
        if (!first || !last) continue;
        for (int number = *first; number <= *last && selection.size() < kMostSelected; ++number) {
            selection.push_back(number);
        }
    }
    return selection;
}

void HandleListAction(Listing& listing) {
    if (listing.OpenPrompts == kMostOpenPrompts) return;
    const ScopedValue open(listing.OpenPrompts, listing.OpenPrompts + 1);
    listing.Prompted = true;
    while (!listing.Stopped() && !Session.ExitRequested) {
        switch (AskListAction()) {
            case 'Q':
                Acknowledge("Listing Aborted.", listing);
                listing.Quit = true;
                break;
            case 'S':
                Acknowledge("Section Skipped.", listing);
                listing.SkipSection = true;
                // A stop key that was typed ahead still ends the whole listing.
                if (!listing.Aborted) listing.NextSection = true;
                break;
            case 'F': ShowFileIds(listing); break;
            case 'D': ForEachChosenFile(listing, DownloadFile); break;
            case 'A': ForEachChosenFile(listing, QueueFile); break;
            default: return;
        }
    }
}

}  // namespace kvo
