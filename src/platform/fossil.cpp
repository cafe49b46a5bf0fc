#include "platform/fossil.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <string>

#include "platform/descriptor.h"
#include "platform/glance.h"
#include "platform/ports.h"
#include "platform/signals.h"

namespace kvo {
namespace {

constexpr size_t kOutputBufferSize = 4096;
// A pseudo-terminal has room again only when a whole piece is read, which must not take a slow
// caller longer than our patience.
constexpr size_t kPseudoTerminalPiece = 256;
constexpr std::chrono::minutes kLeastPatience{1};
constexpr int kEndEvents = POLLRDHUP | POLLHUP | POLLERR | POLLNVAL;

constexpr std::array<std::pair<int32_t, speed_t>, 12> kRateCodes{{
    {110, B110},
    {150, B150},
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
}};

enum class LineKind { Socket, PseudoTerminal, SerialPort };

// Input is never read ahead: what the caller has typed and we have not taken stays for the
// transfer program or the host.
struct LineState {
    int Port = 0;
    Descriptor Handle;
    LineKind Kind = LineKind::Socket;
    int FoundFlags = 0;
    termios FoundMode{};
    std::string Output;
    bool Carrier = false;
    bool Stalled = false;  // that is how the carrier went
    std::chrono::minutes Patience = kLeastPatience;
    std::optional<bool> InputWaiting;  // unknown after a read or a send, until we look again
    Glance LastLook;
} state;

int Handle() {
    return state.Handle.Number();
}

int UnreadBytes() {
    int count = 0;
    return ioctl(Handle(), FIONREAD, &count) == 0 ? count : 0;
}

void SampleDcd() {
    if (state.Kind != LineKind::SerialPort || !state.Carrier) return;
    int signals = 0;
    state.Carrier = ioctl(Handle(), TIOCMGET, &signals) == 0 && (signals & TIOCM_CAR) != 0;
}

void Look() {
    line::NoteEvents(AwaitEvents(line::Watched(), line::WatchedEvents(), {}));
}

// Also keeps the caller's screen up to date during long work that never waits.
void LookIfDue() {
    if (!state.LastLook.IsDue()) return;
    line::Flush();
    Look();
}

void NoteStall() {
    state.Stalled = true;
    state.Carrier = false;
}

// False when there is no point in waiting any longer.
bool AwaitRoom() {
    const int events = AwaitEvents(Handle(), POLLOUT | POLLRDHUP, kLongestSleep);
    if ((events & POLLOUT) != 0 && (events & POLLHUP) == 0) return true;
    SampleDcd();
    return (events & kEndEvents) == 0 && state.Carrier && !StopSignalled();
}

// Waits until the line takes some of the bytes; nothing when it never will.
std::optional<size_t> SendSome(std::string_view bytes) {
    if (state.Kind == LineKind::PseudoTerminal) bytes = bytes.substr(0, kPseudoTerminalPiece);
    StallWatch watch(Handle(), state.Patience);
    do {
        if (const auto written = WriteWhatFits(Handle(), bytes); written != 0) return written;
        if (watch.StandsStill()) NoteStall();
    } while (!state.Stalled && AwaitRoom());
    return std::nullopt;
}

// The rate and the format stay as they were set. So does DTR, on a port that we are the last to close.
void RestoreMode() {
    termios mode = state.FoundMode;
    termios current{};
    if (state.Kind == LineKind::SerialPort && tcgetattr(Handle(), &current) == 0) {
        const tcflag_t restored = InheritedDescriptor(state.Port) ? CLOCAL | HUPCL : CLOCAL;
        mode.c_cflag = (current.c_cflag & ~restored) | (mode.c_cflag & restored);
        cfsetspeed(&mode, cfgetospeed(&current));
    }
    tcsetattr(Handle(), TCSANOW, &mode);
}

void SetModemLine(unsigned long request) {
    const int dtr = TIOCM_DTR;
    ioctl(Handle(), request, &dtr);
}

}  // namespace

bool InitFossil(int port) {
    state = {};
    state.Port = port;
    state.Handle = OpenPort(port);
    if (!state.Handle) return false;
    if (tcgetattr(Handle(), &state.FoundMode) == 0) {
        state.Kind = HasModemLines(Handle()) ? LineKind::SerialPort : LineKind::PseudoTerminal;
    }
    state.FoundFlags = fcntl(Handle(), F_GETFL);
    MakeRawAndBlocking(Handle());
    state.Carrier = true;
    return true;
}

void SetFossilLine(const LineFormat& format) {
    termios mode{};
    if (state.Kind != LineKind::SerialPort || tcgetattr(Handle(), &mode) != 0) return;
    mode.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    mode.c_cflag |= format.DataBits == 7 ? CS7 : CS8;
    if (format.Parity != Parity::None) mode.c_cflag |= PARENB;
    if (format.Parity == Parity::Odd) mode.c_cflag |= PARODD;
    if (format.TwoStopBits) mode.c_cflag |= CSTOPB;
    for (const auto& [rate, code] : kRateCodes) {
        if (rate == format.Rate) cfsetspeed(&mode, code);
    }
    tcsetattr(Handle(), TCSADRAIN, &mode);
}

void SetFossilPatience(std::chrono::minutes patience) {
    state.Patience = std::max(patience, kLeastPatience);
}

void SendFossilChar(char c) {
    SendFossilText({&c, 1});
}

void SendFossilText(std::string_view text) {
    state.Output += text;
    if (state.Output.size() >= kOutputBufferSize) line::Flush();
}

bool HasCarrier() {
    LookIfDue();
    return state.Carrier;
}

bool HasFossilChar() {
    LookIfDue();
    if (!state.InputWaiting) Look();
    return state.InputWaiting.value_or(false);
}

char ReceiveFossilChar() {
    if (!HasFossilChar()) return '\0';
    state.InputWaiting.reset();
    char c = '\0';
    if (read(Handle(), &c, 1) == 0) state.Carrier = false;
    return c;
}

void PurgeFossilOutput() {
    state.Output.clear();
    if (state.Kind == LineKind::SerialPort) tcflush(Handle(), TCOFLUSH);
}

void PurgeFossilInput() {
    // Only what has come so far, or a caller who never stops sending would hold us here.
    std::array<char, kOutputBufferSize> dropped{};
    for (ssize_t left = UnreadBytes(); left > 0;) {
        const ssize_t count = read(Handle(), dropped.data(), std::min<size_t>(left, dropped.size()));
        if (count <= 0) break;
        left -= count;
    }
    Look();
}

void LowerFossilDtr() {
    line::Flush();
    if (state.Kind == LineKind::SerialPort) {
        if (state.Stalled) PurgeFossilOutput();
        tcdrain(Handle());
        SetModemLine(TIOCMBIC);
        return;
    }
    // A socket can be ended for all who hold it. A pseudo-terminal ends with its last holder.
    shutdown(Handle(), SHUT_RDWR);
    line::Release();
    if (const auto inherited = InheritedDescriptor(state.Port)) ReplaceWithNullDevice(*inherited);
}

void RaiseFossilDtr() {
    if (state.Kind == LineKind::SerialPort) SetModemLine(TIOCMBIS);
}

CarrierWatch::CarrierWatch() : stall_(Handle(), state.Patience) {}

bool CarrierWatch::HasBeenGoneFor(std::chrono::seconds time) {
    // Unread input does not keep this carrier up: the program may never read it.
    if ((AwaitEvents(line::Watched(), POLLRDHUP, {}) & kEndEvents) != 0) state.Carrier = false;
    SampleDcd();
    // With nothing waiting for the caller, it is the program that is quiet.
    if (state.Carrier && stall_.StandsStill() && stall_.HasBacklog()) NoteStall();
    if (state.Carrier) return false;

    const auto now = std::chrono::steady_clock::now();
    if (!gone_since_) gone_since_ = now;
    return now - *gone_since_ >= time;
}

namespace line {

void Flush() {
    std::string_view unsent = state.Output;
    while (state.Handle && !unsent.empty()) {
        const auto written = SendSome(unsent);
        if (!written) {
            state.Carrier = false;
            break;
        }
        unsent.remove_prefix(*written);
    }
    state.Output.clear();
    state.InputWaiting.reset();
}

int Watched() {
    return state.Carrier ? Handle() : -1;
}

int WatchedEvents() {
    return POLLIN | POLLRDHUP;
}

void NoteEvents(int events) {
    // What the caller typed before leaving is still taken; the carrier goes with the last of it.
    const bool ended = (events & kEndEvents) != 0;
    state.InputWaiting = ended ? UnreadBytes() > 0 : (events & POLLIN) != 0;
    if (ended && !*state.InputWaiting) {
        state.Carrier = false;
    } else {
        SampleDcd();
    }
    state.LastLook.Taken();
}

void Release() {
    if (!state.Handle) return;
    Flush();
    if (state.Kind != LineKind::Socket) RestoreMode();
    fcntl(Handle(), F_SETFL, state.FoundFlags);
    state.Handle.Close();
    state.Carrier = false;
}

}  // namespace line
}  // namespace kvo
