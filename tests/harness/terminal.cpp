/*
 * Turns a stream of terminal output into a picture that a test can query. Feed translates the
 * bytes for the terminal's kind and writes them to libvterm, and the readers fetch their cells and
 * cursor back from libvterm, so no second copy of the picture is kept here. Places count from 1
 * with the column first, while libvterm counts from 0 with the row first; CellOf and Cursor do
 * that conversion.
 */
#include "harness/terminal.h"

#include <vterm.h>

#include <utility>

#include "platform/code_page.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

VTermScreenCell CellOf(VTerm* vterm, Position place) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_obtain_screen(vterm), {.row = place.Y - 1, .col = place.X - 1}, &cell);
    return cell;
}

// ANSI has red in its lowest bit and blue in its highest, and the PC has them the other way round:
// ANSI 1 (red) becomes 4 and ANSI 3 (yellow) becomes 6. A colour without an index gives
// by_default, and an index above 7 makes at() throw.
Attribute PcColour(const VTermColor& colour, Attribute by_default) {
    constexpr std::array<Attribute, 8> kByAnsiNumber{0, 4, 2, 6, 1, 5, 3, 7};
    return VTERM_COLOR_IS_INDEXED(&colour) ? kByAnsiNumber.at(colour.indexed.idx) : by_default;
}

void AppendUtf8(std::string& text, char32_t glyph) {
    // Starts at the space and wraps through the cast to char, so that 256 to 287 stand for codes 0
    // to 31 and are tried last.
    for (int code = ' '; code != ' ' + 256; ++code) {
        if (GlyphOf(static_cast<char>(code)) == glyph) return AppendGlyph(text, static_cast<char>(code));
    }
    text += '?';
}

}  // namespace

Terminal::Terminal(Kind kind, int columns, int rows)
    : kind_(kind), columns_(columns), rows_(rows), vterm_(vterm_new(rows, columns), vterm_free) {
    // Needed for both kinds, because Feed turns a caller's bytes into UTF-8 before libvterm sees
    // them.
    vterm_set_utf8(vterm_.get(), 1);
    vterm_screen_reset(vterm_obtain_screen(vterm_.get()), 1);
}

void Terminal::Feed(std::string_view bytes) {
    std::string input = std::exchange(unfinished_, {});
    for (const char c : bytes) {
        if (c == kBell) ++bells_;
        if (kind_ == Kind::Caller && c == kFormFeed) {
            input += "\x1B[H\x1B[2J";
        } else if (kind_ == Kind::Caller && !IsControl(c)) {
            AppendGlyph(input, c);
        } else {
            input += c;
        }
    }
    // libvterm may lose a character that is split between two writes.
    while (kind_ == Kind::Sysop && !input.empty() && static_cast<unsigned char>(input.back()) > kDelete) {
        // Takes bytes off the end and puts each in front of the last, which keeps their order.
        // Even a complete character waits here if it ends the input, and appears with a later
        // Feed.
        unfinished_.insert(0, 1, input.back());
        input.pop_back();
    }
    vterm_input_write(vterm_.get(), input.data(), input.size());
}

std::string Terminal::Row(int row) const {
    std::string text;
    for (int x = 1; x <= columns_; ++x) AppendUtf8(text, GlyphAt({x, row}));
    return std::string(TrimRight(text));
}

std::vector<std::string> Terminal::Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(Row(row));
    return rows;
}

std::string Terminal::Text() const {
    std::string text;
    for (const std::string& row : Rows(1, rows_)) text += row + '\n';
    return text;
}

char32_t Terminal::GlyphAt(Position place) const {
    const char32_t glyph = CellOf(vterm_.get(), place).chars[0];
    // A cell that nothing was written to holds 0.
    return glyph == 0 ? U' ' : glyph;
}

Attribute Terminal::AttrAt(Position place) const {
    const VTermScreenCell cell = CellOf(vterm_.get(), place);
    const int ink = PcColour(cell.fg, kGrey) | (cell.attrs.bold != 0 ? kBright : 0) |
                    (cell.attrs.blink != 0 ? kBlink : 0);
    return OnBackground(static_cast<Attribute>(ink), PcColour(cell.bg, kBlack));
}

Position Terminal::Cursor() const {
    VTermPos place{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_.get()), &place);
    return {place.col + 1, place.row + 1};
}

std::string Terminal::ColouredRow(int row) const {
    std::string text;
    int pen = 0;
    for (int x = 1; x <= columns_; ++x) {
        const char32_t glyph = GlyphAt({x, row});
        const int seen = AttrAt({x, row}) & (glyph == U' ' ? kBackgroundBits : 0xFF);
        // A mark such as {7} stands where the visible attribute changes. The pen starts at 0, so
        // blanks on black at the left edge get none, and a grey A followed by a blank reads
        // "{7}A{0} ".
        if (std::exchange(pen, seen) != seen) text += '{' + FormatLongInt(seen) + '}';
        AppendUtf8(text, glyph);
    }
    return text;
}

}  // namespace kvo::test
