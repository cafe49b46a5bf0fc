#include "engine/text_search.h"

#include "platform/ascii.h"

namespace kvo {
namespace {

// The name and the description, rounded up to whole vector registers.
constexpr size_t kProbedBytes = 96;
static_assert(kProbedBytes >= offsetof(FileRec, TimesDownloaded));
static_assert(kProbedBytes + kLongestSearchText <= sizeof(FileRec));

// Makes the two cases of a letter alike, and some other pairs as well.
constexpr Byte Fold(char c) {
    return static_cast<Byte>(c | ('a' - 'A'));
}

// Rules out nearly every record by three of the text's characters. With a fixed length and no
// branches, the compiler has this loop try sixteen places at a time.
bool MayMention(const FileRec& file, std::string_view text) {
    const char* bytes = BytesOf(file).data();
    const size_t last = std::min(text.size(), kLongestSearchText) - 1;
    const size_t middle = last / 2;
    const auto differs = [&](size_t place, size_t offset) {
        return Fold(bytes[place + offset]) ^ Fold(text[offset]);
    };
    Byte least_difference = UINT8_MAX;
    for (size_t place = 0; place < kProbedBytes; ++place) {
        const auto difference =
            static_cast<Byte>(differs(place, 0) | differs(place, middle) | differs(place, last));
        least_difference = std::min(least_difference, difference);
    }
    return least_difference == 0;
}

bool Contains(std::string_view field, std::string_view text) {
    const auto is_same = [](char in_field, char wanted) { return ToUpper(in_field) == wanted; };
    return std::search(field.begin(), field.end(), text.begin(), text.end(), is_same) != field.end();
}

}  // namespace

bool MentionsText(const FileRec& file, std::string_view text) {
    return MayMention(file, text) &&
           (Contains(file.Name.View(), text) || Contains(file.Description.View(), text));
}

}  // namespace kvo
