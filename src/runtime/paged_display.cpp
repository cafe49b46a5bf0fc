/*
 * Shows texts and files that the caller can interrupt while they run. DisplayText feeds lines to
 * DisplayWrapped, which expands information codes and then either centres the text or cuts it into
 * pieces with FitToRoom. DisplayLine puts each piece out byte by byte and polls the keys as it
 * goes. DisplayFlags carries a stop back up to the loops, and Session.Column tells the next piece
 * how much of the line is taken.
 */
#include "runtime/paged_display.h"

#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr std::string_view kTypedCentreMark = "~*";
constexpr int kLongestIndent = 47;

bool Interrupted(const DisplayFlags& flags) {
    return flags.Aborted || Session.ExitRequested;
}

// Covers only the code byte of a colour code; callers step over the byte that follows it.
int ColumnsTakenBy(char c) {
    if (c == kBackspace) return -1;
    return c == '\n' || c == kColorCode ? 0 : 1;
}

int WrapWidth() {
    // A width of 2 still gives a room of 1 on an empty line. Anything smaller would give none, and
    // wrapping could not advance.
    return Session.User.ScreenWidth < 2 ? kScreenColumns : Session.User.ScreenWidth;
}

std::string CenterLine(std::string_view text) {
    if (Session.Column != 0) NewLine();
    text.remove_prefix(text.starts_with(kCentreMark) ? 1 : kTypedCentreMark.size());
    // A colour code that is cut short counts as two bytes all the same.
    const int visible =
        2 * static_cast<int>(StripColorCodes(text).size()) - static_cast<int>(CountVisibleChars(text));
    // With 80 columns, 20 visible characters are indented by (80 - 20) / 2 = 30. With 132 columns
    // the result would be 56 and is held to 47.
    const int indent = visible < 0 ? 0 : std::clamp((WrapWidth() - visible) / 2, 0, kLongestIndent);
    return std::string(indent, ' ').append(text);
}

bool TakeHardLineEnd(std::string& text) {
    // Right after a colour code this byte is the colour's operand, not the end of a paragraph.
    const bool ends_paragraph =
        text.ends_with(kHardLineEnd) && !text.ends_with(std::string{kColorCode, kHardLineEnd});
    if (ends_paragraph) text.pop_back();
    return ends_paragraph;
}

}  // namespace

void CheckListingKeys(DisplayFlags& flags) {
    // Stops at the first key that aborts, so keys typed after it stay in the queue.
    while (!flags.Aborted && !NoKeyWaiting()) {
        switch (ToUpper(GetKey())) {
            case Ctrl('C'):
            case Ctrl('K'):
            case kCtrlX:
            case ' ': flags.Aborted = true; break;
            case 'N':
            case kCtrlN: flags.Aborted = flags.NextSection = true; break;
            case 'P':
            // The key that ends the hold is taken here and has no other effect.
            case Ctrl('S'): GetKey(); break;
            default: break;
        }
    }
}

void DisplayLine(std::string_view text, DisplayFlags& flags) {
    CheckCarrier();
    if (Session.ExitRequested) {
        flags.Aborted = true;
        return;
    }
    // A stop is forgotten as soon as another line is shown, so callers must test the flags between
    // calls.
    flags = {};
    CheckListingKeys(flags);
    text = text.substr(0, kLongestText);
    for (size_t i = 0; i < text.size() && !Interrupted(flags); ++i) {
        CheckCarrier();
        const char c = text[i];
        // Counted before the output, so after a stop key the byte in hand is still put out below
        // and the column stays true.
        Session.Column += ColumnsTakenBy(c);
        if (c == kColorCode && ++i < text.size()) {
            if (const auto colour = ColourOf(text[i])) SetColorCode(*colour);
        }
        CheckListingKeys(flags);
        if (c != kColorCode) PutChar(c);
    }
}

// Measures how many bytes fill the room, then goes back to the last break. For "HELLO WORLD" with
// room 8 and width 40, 8 bytes fit, the break is after 6, and the 2 left over are fewer than 20,
// so the result is 6. A result of 0 means that the whole word moves to the next line.
size_t FitToRoom(std::string_view text, int room, int width) {
    size_t full = 0;
    for (int visible = 0; full < text.size() && visible < room; full += text[full] == kColorCode ? 2 : 1) {
        visible += ColumnsTakenBy(text[full]);
    }
    // The step of 2 can go one past the end when a text ends in a bare colour code.
    if (full >= text.size()) return text.size();

    // A blank that is the operand of a colour code is no place to break.
    const auto may_break_after = [&](size_t length) {
        return IsOneOf(text[length - 1], " \b\n") && (length == 1 || text[length - 2] != kColorCode);
    };
    size_t cut = full;
    while (cut > 0 && !may_break_after(cut)) --cut;
    // A word that takes half a line or more is not worth moving.
    return static_cast<int>(full - cut) >= width / 2 ? full : cut;
}

void DisplayWrapped(std::string_view text, DisplayFlags& flags, Author author) {
    // DisplayWrappedLine tests this flag before it calls, so its texts stay silent after a stop,
    // while a direct call starts afresh.
    flags.Aborted = false;
    std::string expanded = ExpandInfoCodes(text, author);
    // Taken off before measuring, or the mark would count as a column and go on to PutChar.
    const bool ends_paragraph = TakeHardLineEnd(expanded);
    if (expanded.starts_with(kCentreMark) || expanded.starts_with(kTypedCentreMark)) {
        DisplayLine(CenterLine(expanded), flags);
        NewLine();
        return;
    }
    CheckListingKeys(flags);
    if (expanded.empty()) NewLine();
    for (std::string_view rest = expanded; !rest.empty() && !Interrupted(flags);) {
        // One column stays free, so at most 79 of 80 are filled and the line does not wrap by
        // itself before NewLine.
        const std::string_view piece =
            rest.substr(0, FitToRoom(rest, WrapWidth() - Session.Column - 1, WrapWidth()));
        rest.remove_prefix(piece.size());
        // The last blank is dropped because a line end or the single blank below takes its place.
        DisplayLine(piece.ends_with(' ') ? WithoutLastChar(piece) : piece, flags);
        if (!rest.empty() || ends_paragraph || flags.Aborted) {
            NewLine();
        } else {
            DisplayLine(" ", flags);
        }
    }
}

void DisplayWrappedLine(std::string_view text, DisplayFlags& flags, Author author) {
    if (flags.Aborted) return;
    std::string paragraph(text);
    if (!paragraph.ends_with(kHardLineEnd)) paragraph += kHardLineEnd;
    DisplayWrapped(paragraph, flags, author);
}

void DisplayText(TextReader& file, TextFlow flow, Author author) {
    const auto display = flow == TextFlow::PerLine ? DisplayWrappedLine : DisplayWrapped;
    DisplayFlags flags;
    // The flags are tested before the next line is shown, since DisplayWrapped would clear the
    // stop.
    while (!Interrupted(flags)) {
        const auto line = file.ReadLine(kLongestText);
        if (!line) break;
        display(*line, flags, author);
    }
    file.Close();
}

void DisplayFile(std::string_view path, TextFlow flow) {
    if (Session.ExitRequested) return;
    NewLine();
    if (auto file = TextReader::TryOpen(path)) {
        DisplayText(*file, flow, Author::Sysop);
    } else {
        PrintLn("Please inform the SysOp that a file is missing.");
    }
    NewLine();
    PauseForKey();
}

}  // namespace kvo
