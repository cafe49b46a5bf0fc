/*
 * Mirrors the screen state on the terminal by sending only what differs from the picture sent
 * before. Acquire must find a terminal first; until then there is no picture, and the other
 * display calls do nothing. Refresh turns changes into escape sequences, which wait in a shared
 * buffer until the terminal takes them. Lend and Release both drop the picture and restore pen and
 * cursor, so Acquire is needed again afterwards.
 */
#include "platform/display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/signals.h"

namespace kvo {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kPlainPen = "\x1B[0m";
constexpr std::string_view kClearTerminal = "\x1B[H\x1B[2J";
constexpr std::string_view kCursorOn = "\x1B[?25h";
constexpr std::string_view kCursorOff = "\x1B[?25l";

std::optional<TerminalPicture> picture;
std::string unsent;

// A terminal that takes nothing must not hold up the caller, so what it leaves is kept for later.
bool Send(std::chrono::milliseconds patience) {
    while (!unsent.empty()) {
        // Without a count from the write, the whole buffer is given up as if sent, so the loop
        // ends.
        const size_t written = WriteWhatFits(STDOUT_FILENO, unsent).value_or(unsent.size());
        if (written == 0 && AwaitEvents(STDOUT_FILENO, POLLOUT, patience) == 0) return false;
        unsent.erase(0, written);
    }
    return true;
}

void QueueChanges() {
    unsent += picture->Update(Screen);
    // The bells are in the buffer now; left standing, they would ring again at the next update.
    Screen.BellsToRing = 0;
}

void LetGo(std::string_view last_words) {
    picture.reset();
    unsent.append(kPlainPen).append(last_words).append(kCursorOn);
    Send(2s);
}

}  // namespace

TerminalPicture::TerminalPicture(int columns, int rows)
    : columns_(std::min(columns, kScreenColumns)), rows_(std::min(rows, kScreenRows)) {}

std::string TerminalPicture::Update(const ScreenState& screen) {
    std::string out;
    for (int y = 1; y <= rows_; ++y) DrawRow(y, screen.Cells[y - 1], out);
    // Drawing leaves the cursor at the last changed cell, so its real place comes last, held
    // inside the visible part.
    MoveTo({std::min(screen.Cursor.X, columns_), std::min(screen.Cursor.Y, rows_)}, out);
    if (cursor_visible_ != screen.CursorVisible) out += screen.CursorVisible ? kCursorOn : kCursorOff;
    cursor_visible_ = screen.CursorVisible;
    return out.append(screen.BellsToRing, kBell);
}

void TerminalPicture::DrawRow(int y, const ScreenRow& row, std::string& out) {
    std::optional<ScreenRow>& shown = shown_[y - 1];
    // An empty memory of the row equals no row, so the first update draws all of it.
    if (shown == row) return;
    for (int x = 1; x <= columns_; ++x) {
        const Cell cell = row[x - 1];
        if (shown && (*shown)[x - 1] == cell) continue;
        MoveTo({x, y}, out);
        SetPen(cell.Attr, out);
        AppendGlyph(out, cell.Character);
        // After the last column this is no place we ever ask for, so the cursor is placed anew
        // before the terminal can wrap or scroll.
        cursor_ = {x + 1, y};
    }
    shown = row;
}

void TerminalPicture::MoveTo(Position place, std::string& out) {
    // The row goes first: X 5, Y 3 becomes "\x1B[3;5H". A run of neighbouring cells needs just one
    // such move.
    if (cursor_ != place) out += "\x1B[" + std::to_string(place.Y) + ';' + std::to_string(place.X) + 'H';
    cursor_ = place;
}

void TerminalPicture::SetPen(Attribute attribute, std::string& out) {
    if (pen_ == attribute) return;
    pen_ = attribute;
    // Starts from a reset, since bright and blink would otherwise linger from the previous pen.
    // Bright with digits 4 on 0 gives "\x1B[0;1;34;40m".
    out += "\x1B[0;";
    if ((attribute & kBright) != 0) out += "1;";
    if ((attribute & kBlink) != 0) out += "5;";
    out += {'3', AnsiDigit(attribute), ';', '4', AnsiDigit(Background(attribute)), 'm'};
}

namespace display {

void Acquire() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return;
    // A terminal may report a size of zero, and then the full screen size is assumed.
    const bool size_known = size.ws_col > 0 && size.ws_row > 0;
    picture = size_known ? TerminalPicture(size.ws_col, size.ws_row) : TerminalPicture();
    unsent.append(kPlainPen).append(kClearTerminal);
}

void Refresh() {
    // While older output is still stuck, nothing new is queued, so the backlog cannot grow; the
    // next update covers all changes since.
    if (!picture || !Send(0ms)) return;
    if (TakeResizeSignal()) Acquire();
    QueueChanges();
    Send(100ms);
}

void Lend() {
    if (!picture) return;
    QueueChanges();
    LetGo("");
}

void Release() {
    if (picture) LetGo(kClearTerminal);
}

}  // namespace display
}  // namespace kvo
