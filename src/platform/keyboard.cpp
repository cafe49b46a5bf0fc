#include "platform/keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>

#include "platform/ascii.h"
#include "platform/code_page.h"
#include "platform/descriptor.h"
#include "platform/display.h"
#include "platform/glance.h"

namespace kvo {
namespace {

// How long the rest of a sequence may take before an escape counts as the Esc key.
constexpr std::chrono::milliseconds kSequencePatience{100};
constexpr size_t kLongestSequence = 16;

constexpr std::array<std::pair<std::string_view, ScanCode>, 8> kKeySequences{{
    {"\x1B[15~", ScanCode::F5},
    {"\x1B[18~", ScanCode::F7},
    {"\x1B[19~", ScanCode::F8},
    {"\x1B[H", ScanCode::Home},
    {"\x1BOH", ScanCode::Home},
    {"\x1B[1~", ScanCode::Home},
    {"\x1B[7~", ScanCode::Home},
    {"\x1B[21;5~", ScanCode::CtrlF10},
}};

// Only one key is read ahead, so that the rest is left for a shell or the host.
struct KeyboardState {
    std::optional<termios> FoundMode;
    std::string Waiting;
    char LastByte = '\0';
    bool Ended = false;
    bool MayHaveMore = false;
    Glance LastLook;
} state;

std::string Extended(ScanCode code) {
    return {kExtendedKey, static_cast<char>(code)};
}

std::optional<std::string> DecodeEscape(std::string_view sent) {
    if (sent.size() < 2) return std::nullopt;
    if (!IsOneOf(sent[1], "[O")) return std::string(sent);
    const bool finished = sent.size() > 2 && sent.back() >= '@' && sent.back() != '[';
    if (!finished && sent.size() < kLongestSequence) return std::nullopt;
    for (const auto& [sequence, code] : kKeySequences) {
        if (sent == sequence) return Extended(code);
    }
    return Extended(ScanCode::Other);
}

std::optional<std::string> DecodeUtf8(std::string_view sent) {
    const auto lead = static_cast<unsigned char>(sent[0]);
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return "";
    if (std::ssize(sent) < length) return std::nullopt;
    char32_t character = lead & (0x7F >> length);
    for (const char c : sent.substr(1)) character = character << 6 | (c & 0x3F);
    const auto known = FromUnicode(character);
    return known ? std::string(1, *known) : "";
}

std::optional<char> ReadByte() {
    char c = '\0';
    const ssize_t count = read(STDIN_FILENO, &c, 1);
    if (count == 1) return c;
    state.Ended = count == 0 || (errno != EINTR && errno != EAGAIN);
    return std::nullopt;
}

void ReadOneKey() {
    std::string sent;
    while (const auto c = ReadByte()) {
        // Piped text ends its lines in LF or CR LF; either is one Enter.
        if (std::exchange(state.LastByte, *c) == '\r' && *c == '\n') return;
        if (*c == kEscape) sent.clear();
        sent += *c == '\n' ? kEnter : *c;
        if (const auto key = DecodeKey(sent)) {
            state.Waiting = *key;
            return;
        }
        if (AwaitEvents(STDIN_FILENO, POLLIN, kSequencePatience) == 0) break;
    }
    if (sent.size() == 1 && sent[0] == kEscape) state.Waiting = sent;
}

}  // namespace

std::optional<std::string> DecodeKey(std::string_view sent) {
    if (sent[0] == kEscape) return DecodeEscape(sent);
    if (sent[0] == kExtendedKey) return Extended(ScanCode::Other);
    if (static_cast<unsigned char>(sent[0]) > kDelete) return DecodeUtf8(sent);
    return std::string(sent);
}

bool KeyPressed() {
    if (!state.Waiting.empty()) return true;
    const bool due = state.LastLook.IsDue();
    // This keeps the sysop's screen up to date during long work that never waits.
    if (due) display::Refresh();
    if (due || state.MayHaveMore) keyboard::NoteEvents(AwaitEvents(keyboard::Watched(), POLLIN, {}));
    return !state.Waiting.empty();
}

char ReadKey() {
    if (!KeyPressed()) return '\0';
    const char c = state.Waiting.front();
    state.Waiting.erase(0, 1);
    return c;
}

bool KeyboardEnded() {
    return state.Ended && state.Waiting.empty();
}

namespace keyboard {

void Acquire() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    // The first mode found, not one that an outside program has left behind.
    if (!state.FoundMode) state.FoundMode = mode;
    cfmakeraw(&mode);
    tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

void Release() {
    if (state.FoundMode) tcsetattr(STDIN_FILENO, TCSANOW, &*state.FoundMode);
}

int Watched() {
    return state.Ended ? -1 : STDIN_FILENO;
}

void NoteEvents(int events) {
    state.MayHaveMore = events != 0;
    if (state.MayHaveMore && state.Waiting.empty()) ReadOneKey();
    state.LastLook.Taken();
}

}  // namespace keyboard
}  // namespace kvo
