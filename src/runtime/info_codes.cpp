/*
 * Replaces the control codes in a text with values from the status record, the caller's record and
 * the clock. ExpandInfoCodes walks along the text and asks ExpandInfoCode at each position; that
 * picks a table by the first byte and a value by the next one or two. The tables read the shared
 * Session, so its Status and User must be filled beforehand. An empty value removes the code from
 * the text, while no value at all leaves the bytes as they are.
 */
#include "runtime/info_codes.h"

#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

using Value = std::optional<std::string>;

std::string Number(int64_t number) {
    return FormatLongInt(number);
}

// The host writes the last date it can hold with its century spelled out.
std::string Date(PackedDate date) {
    const std::string text = PackedDateToStr(date);
    return text == "01/01/27" ? std::string("01/01") + kCenturyMark + "27" : text;
}

// Cuts the local clock down to the whole day, which gives 00:00 of the current date.
LocalTime Midnight() {
    return std::chrono::floor<std::chrono::days>(Now());
}

// The share of the day so far: 360 minutes in use at noon give 360 / 720 * 100, or 50 percent. In
// the first moment of the day the divisor may be 0, and the result is then 0.
std::string FormatUsagePercent(int minutes_in_use) {
    const double minutes = GetElapsedMinutes(Midnight());
    return FormatReal(minutes > 0 ? minutes_in_use / minutes * 100 : 0, 0, 1) + '%';
}

// Zone 1, net 105 and node 42 give "1:105/42"; a point of 7 makes it "1:105/42.7", and point 0 is
// left out.
std::string NetAddress(const StatusRec& status) {
    const std::string address = Number(status.Zone) + ':' + Number(status.Net) + '/' + Number(status.Node);
    return status.Point == 0 ? address : address + '.' + Number(status.Point);
}

// The letters from A to `last`, with a dash for each that is not set.
std::string Letters(char last, auto is_set) {
    // With A and C set and `last` at D the result is "A-C-", so each letter keeps its column.
    std::string letters;
    for (char letter = 'A'; letter <= last; ++letter) letters += is_set(letter) ? letter : '-';
    return letters;
}

std::string OptionLetters() {
    // The letter is the option's number counted from A: G is 6, NoRatioCheck, and V is 21, Closed.
    // A to X covers the 24 bits of the three option bytes.
    return Letters('X', [](char letter) { return HasOption(static_cast<UserOption>(letter - 'A')); });
}

std::string GroupLetters() {
    return Letters('Z', [](char letter) { return Session.User.GroupLetters.Has(letter); });
}

std::string ExpertLevelName(size_t level) {
    constexpr std::array kNames{"", "Expert", "Advanced", "Regular", "Novice"};
    // Level 0 and levels above 4 have no name and show nothing.
    return level < kNames.size() ? kNames[level] : "";
}

// The code is case-sensitive. An unknown one gives nullopt, which differs from the empty text of
// 'Q': the first stays in the text, the second vanishes.
Value SystemValue(char code, const StatusRec& status) {
    switch (code) {
        case '!': return FormatLongDateTime();
        case '#': return Number(status.NodeNumber);
        case '%': return FormatUsagePercent(status.InfoPercent);
        case '0': return Number(status.TotalDownloads);
        case '1': return Number(status.MaxBatchFiles);
        case '2': return Number(status.Info2);
        case '3': return FormatReal(status.Info3);
        case '4': return FormatReal(status.TotalDownloadK);
        case '5': return Number(status.Info5);
        case '6': return Number(status.Info6);
        case '7': return Number(status.Info7);
        case '8': return Number(status.Info8);
        case '9': return Number(status.Info9);
        case 'A': return status.PlusDir.Text();
        case 'B': return status.BbsName.Text();
        case 'C': return status.InfoC.Text();
        case 'D': return GetDateStr();
        case 'E': return Number(status.InfoE);
        case 'G': return status.MainDataDir.Text();
        case 'H': return Number(status.InfoH);
        case 'I': return NetAddress(status);
        case 'N': return FormatReal(status.InfoN);
        case 'P': return status.InfoP.Text();
        case 'Q': return "";
        case 'S': return status.SysopName.Text();
        case 'T': return GetTimeStr();
        case 'U': return status.AltDataDir.Text();
        case 'V': return status.InfoV.Text();
        case 'W': return status.InfoW.Text();
        case 'X': return Number(status.InfoX);
        case 'Y': return status.InfoY.Text();
        case 'Z': return status.InfoZ.Text();
        default: return std::nullopt;
    }
}

// 'Y' has no case here because ExpandInfoCode handles that three-byte form before it calls this.
Value CallerValue(char code, const UserRec& user) {
    switch (code) {
        case '!': return SecondsToHMS(GetTimeLeft());
        case '#': return Number(user.UserNumber);
        case '$': return "Debit: " + Number(user.Debit) + "  Credit: " + Number(user.Credit);
        case '%': return FormatReal(GetTimeLeft() / kSecondsPerMinute);
        case '*':
            return SecondsToHMS(std::chrono::duration<double>(Session.SessionStart - Midnight()).count());
        case '1': return Number(user.Downloads);
        case '2': return FormatReal(user.DownloadK);
        case '3': return Number(user.Uploads);
        case '4': return FormatReal(user.UploadK);
        case '5': return Number(user.Info5);
        case '6': return FormatReal(user.Info6);
        case '7': return Number(user.Info7);
        case '8': return Number(user.Info8);
        case '@': return Number(user.InfoAt);
        case 'A': return user.InfoA.Text();
        case 'B': return Number(user.InfoB);
        case 'C': return user.InfoC.Text();
        case 'D': return Number(user.FileLevel);
        case 'E': return OptionLetters();
        case 'F': return GroupLetters();
        case 'G': return Date(user.InfoG);
        case 'H': return ExpertLevelName(user.ExpertLevel);
        case 'I': return Number(user.CurrentArea);
        case 'J': return ProperCase(user.Name.View());
        case 'K': return user.InfoK.Text();
        case 'L': return Date(user.LastDate) + ' ' + PackedTimeToStr(user.LastTime);
        case 'M': return HasOption(UserOption::Closed) ? "CLOSED" : "OPEN";
        case 'N': return Date(user.InfoN);
        case 'O': return Date(user.InfoO);
        case 'P': return user.InfoP.Text();
        case 'R': return user.Alias.Text();
        case 'S': return Number(user.SecurityLevel);
        case 'T': return user.InfoT.Text();
        case 'U': return ProperCase(CutAtFirstSpace(user.Name.View()));
        case 'V': return user.InfoV.Text();
        case 'X': return Number(user.ScreenLength) + " x " + Number(user.ScreenWidth);
        case 'Z': return user.InfoZ.Text();
        case '^': return Number(user.FilePoints);
        // Known codes without a value: they must not reach the default, or their bytes would stay
        // in the text.
        case '9':
        case 'Q':
        case 'W': return "";
        default: return std::nullopt;
    }
}

// Takes the third byte of a caller code whose second is 'Y'. An unknown letter gives an empty text
// rather than nullopt, so all three bytes are still removed.
std::string FurtherCallerValue(char code, const UserRec& user) {
    switch (code) {
        case 'A': return user.InfoYA.Text();
        case 'B': return user.InfoYB.Text();
        case 'C': return user.InfoYC.Text();
        case 'D': return Date(user.InfoYD);
        case 'E': return Date(user.InfoYE);
        case 'F': return Number(user.InfoYF);
        case 'G': return Number(user.InfoYG);
        case 'H': return Number(user.InfoYH);
        case 'I': return Number(user.InfoYI);
        case 'J':
        case 'K':
        case 'L':
        // J to M index the four characters from 0 to 3, so 'L' takes element 2. The braces build a
        // string of that one character.
        case 'M': return {user.InfoYJToYM[code - 'J']};
        case 'N': return user.InfoYN.Text();
        default: return "";
    }
}

// These are the system codes that ExpandInfoCodes erases from an uploader's text before they can
// be looked up.
bool BeginsWithPrivateCode(std::string_view text) {
    return text.size() >= 2 && text[0] == kSystemCode && IsOneOf(text[1], "ACGPUVWYZ");
}

}  // namespace

std::optional<InfoValue> ExpandInfoCode(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    // A zero byte stands in when the text ends after two bytes. It is no digit and matches no
    // letter of FurtherCallerValue.
    const char third = text.size() > 2 ? text[2] : '\0';
    if (text[0] == kDroppedCode && IsDigit(text[1]) && IsDigit(third)) return InfoValue{"", 3};
    // The length is 3 even if the text ends after the 'Y'; the replace in ExpandInfoCodes stops at
    // the end of the string.
    if (text[0] == kCallerCode && text[1] == 'Y') {
        return InfoValue{FurtherCallerValue(third, Session.User), 3};
    }

    Value value;
    if (text[0] == kSystemCode) value = SystemValue(text[1], Session.Status);
    if (text[0] == kCallerCode) value = CallerValue(text[1], Session.User);
    if (!value) return std::nullopt;
    return InfoValue{*std::move(value), 2};
}

// For an uploader, private codes are erased in a loop, since removing one can bring the next to
// the same position: with ^SA^SG both go before the lookup. Codes inside an inserted value pass
// the same test when the scan reaches them.
std::string ExpandInfoCodes(std::string_view text, Author author) {
    std::string expanded(text.substr(0, kLongestText));
    // The scan goes on at the second character of each value, so a value may hold codes itself.
    for (size_t i = 0; i < expanded.size(); ++i) {
        while (author == Author::Uploader && BeginsWithPrivateCode(Slice(expanded, i))) expanded.erase(i, 2);
        const auto value = ExpandInfoCode(Slice(expanded, i));
        // Cutting after each replacement also makes the scan end: the position grows by one each
        // round while the text can't outgrow kLongestText, even if a value holds its own code.
        if (value) expanded = expanded.replace(i, value->CodeLength, value->Text).substr(0, kLongestText);
    }
    return expanded;
}

}  // namespace kvo
