#include "engine/listing_display.h"

#include <cmath>

#include "engine/download_checks.h"
#include "engine/file_names.h"
#include "engine/page_prompt.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr double kMegabyte = 1000 * kKilobyte;
constexpr size_t kSizeFieldWidth = 4;

struct DescriptionLayout {
    size_t Width;
    size_t Indent;  // of the colon on a second line
    Colour Text;
    Colour Colon;
};
constexpr DescriptionLayout kInListing{58, 20, Colour::Answer, Colour::Question};
constexpr DescriptionLayout kInDetails{65, 12, Colour::Detail, Colour::Normal};

struct GifHeader {
    std::array<char, 3> Signature;
    std::array<char, 3> Version;
    Word Width;
    Word Height;
    Byte Flags;
};

int GetGifColorCount(Byte flags) {
    return 2 << (flags & 7);
}

std::string GetGifInfo(const ListedFile& listed) {
    const std::string_view name = listed.Rec.Name.View();
    const bool wanted = name.ends_with("GIF") && Session.Status.ShowGifInfo && !listed.Section.CopiesFirst();
    if (!wanted || !IsPlainFileName(name)) return "";
    auto file = File::TryOpen(FileSpec(listed.Section.FilePath.View(), name), OpenMode::Read);
    GifHeader gif{};
    if (!file || file->ReadAt(0, {reinterpret_cast<char*>(&gif), sizeof gif}) < sizeof gif) return "";
    if (!BytesOf(gif.Signature).starts_with("GIF")) return "";
    return '(' + FormatLongInt(gif.Width) + 'x' + FormatLongInt(gif.Height) + 'x' +
           FormatLongInt(GetGifColorCount(gif.Flags)) + ") ";
}

std::string ShownDescription(const FileRec& file) {
    std::string shown = file.Description.Text();
    std::erase_if(shown, [](char c) { return IsControl(c) || static_cast<unsigned char>(c) > kDelete; });
    return shown;
}

std::string FormatFileSizeField(const FileRec& file) {
    if (file.SizeBlocks == 0) return Colour::Question + "OfLn" + Colour::Prompt;
    return PadStr(FormatSize(file.SizeBlocks * kBlockSize), kSizeFieldWidth, Align::Right);
}

// The first occurrence only. In a name it is shown in capitals.
std::string HighlightSearchText(bool is_name, std::string text, std::string_view search) {
    const size_t start = UpperCase(text).find(UpperCase(search));
    if (search.empty() || start == std::string::npos) return text;
    const std::string found = text.substr(start, search.size());
    return text.replace(start, found.size(),
                        is_name ? Colour::Highlight + UpperCase(found) + Colour::Title
                                : Colour::Highlight + found + Colour::Answer);
}

void PrintWrappedText(std::string_view text, const DescriptionLayout& layout, Listing& listing) {
    const auto [first, rest] = WrapOnce(text, layout.Width);
    PrintListLine(layout.Text + first, listing);
    if (!rest) return;
    PrintListLine(std::string(layout.Indent, ' ') + layout.Colon + ':' + (layout.Text + *rest), listing);
}

std::string DescribeSize(int blocks) {
    if (blocks == 0) return Colour::Question + "OFFLINE";
    constexpr int kBlocksPerKilobyte = kKilobyte / kBlockSize;
    return Colour::Title + FormatLongInt(int64_t{blocks} * kBlockSize) + " bytes / " + FormatLongInt(blocks) +
           " XModem Blks / " + FormatLongInt((blocks + kBlocksPerKilobyte - 1) / kBlocksPerKilobyte) +
           " YModem Blks";
}

}  // namespace

std::string FormatSize(int32_t bytes) {
    if (bytes < kKilobyte) return FormatLongInt(std::max(bytes, 0));
    const bool in_megabytes = bytes >= kMegabyte;
    double value = bytes / (in_megabytes ? kMegabyte : kKilobyte);
    if (value >= 10 && value < 1000) value = std::round(value);
    return FormatReal(value, 0, value == std::floor(value) ? 0 : 1) + (in_megabytes ? 'm' : 'k');
}

WrappedText WrapOnce(std::string_view text, size_t width) {
    if (text.size() <= width) return {text, std::nullopt};
    const size_t last_blank = text.rfind(' ', width - 1);
    size_t cut = last_blank == std::string_view::npos ? width : last_blank + 1;
    if (text[cut - 1] == kColorCode) --cut;
    return {TrimRight(text.substr(0, cut)), TrimLeft(text.substr(cut))};
}

void PrintListLine(std::string_view line, Listing& listing) {
    if (listing.Stopped()) return;
    DisplayWrappedLine(line, listing);
    if (Session.LineCount == 0) HandleListAction(listing);
}

void ShowSectionHeader(const FileSection& section, int64_t display_number, Listing& listing) {
    const std::string title = section.Name.Text() + " #" + FormatLongInt(display_number);
    PrintListLine("", listing);
    PrintListLine(kCentreMark + (Colour::Title + title), listing);
    PrintListLine(kCentreMark + (Colour::Title + Repeat("-", CountVisibleChars(title))), listing);
    PrintListLine("", listing);
    PrintListLine(Colour::Prompt + "## FileName.Ext Size Description", listing);
    PrintListLine(Colour::Prompt + "-- -------- --- ---- " + Repeat("-", kInListing.Width), listing);
}

void ShowFileLine(const ListedFile& file, int number, std::string_view search_text, Listing& listing) {
    if (listing.Stopped()) return;
    const FileRec& rec = file.Rec;
    std::string head =
        Colour::Prompt + FormatTwoDigits(number) + (IsNewFile(rec) ? Colour::Alert + "*" : " ");
    head += Colour::Title + HighlightSearchText(true, PadStr(rec.Name.View(), kPaddedLength), search_text);
    head += Colour::Question + ":" + Colour::Prompt + FormatFileSizeField(rec) + Colour::Question + ':';
    DisplayLine(head, listing);

    std::string description =
        GetGifInfo(file) + HighlightSearchText(false, ShownDescription(rec), search_text);
    if (rec.FileFlags.Has(FileFlag::NotValidated)) description += ' ' + (Colour::Alert + "<NOT-VALIDATED>");
    PrintWrappedText(description, kInListing, listing);
}

void ShowFileDetails(const ListedFile& file, Listing& listing) {
    const FileRec& rec = file.Rec;
    const auto show = [&](const char* label, const std::string& value) {
        DisplayWrappedLine(label + value, listing, Author::Uploader);
    };

    show("File name   :", Colour::Detail + RemoveSpaces(rec.Name.View()));
    DisplayLine("Description :" + ColorCode(Colour::Detail), listing);
    PrintWrappedText(GetGifInfo(file) + ShownDescription(rec), kInDetails, listing);
    show("File Points :", Colour::Title + FormatLongInt(rec.PointCost));
    show("File size   :", DescribeSize(rec.SizeBlocks));
    show("Approx time :", Colour::Title + SecondsToHMS(rec.SizeBlocks * GetSecondsPerBlock()));
    show("Date U/L'ed :", Colour::Title + rec.DateText.View());
    show("Times D/L'ed:", Colour::Answer + FormatLongInt(rec.TimesDownloaded));
    if (Session.User.FileLevel >= file.Section.SeeUploaderLevel) {
        show("Uploaded by :", Colour::Answer + ProperCase(rec.Uploader.View()));
    }
}

}  // namespace kvo
