/*
 * Turns the KVO_COMn variables into open descriptors and keeps the console apart from them. A
 * value is either a path to open or "fd:N", a descriptor to duplicate. SeparateConsoleFromLines
 * may rewrite an "fd:N" value, so numbers read before it can be out of date.
 */
#include "platform/ports.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <charconv>

#include "platform/environment.h"

namespace kvo {
namespace {

constexpr int kLastPort = 9;
constexpr std::string_view kInherited = "fd:";
constexpr std::array kStandardDescriptors{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

bool IsConnectedSocket(int descriptor) {
    int listening = 0;
    socklen_t size = sizeof listening;
    return getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening == 0;
}

bool LeadsToPort(int descriptor, int port) {
    const auto value = GetEnvironment(PortVariable(port));
    struct stat file {};
    if (!value || fstat(descriptor, &file) != 0) return false;
    // /dev/tty is a device node of its own and would not match the real terminal below, so the
    // sessions are compared instead.
    if (value == "/dev/tty" && tcgetsid(descriptor) == getsid(0)) return true;
    struct stat line {};
    const auto inherited = InheritedDescriptor(port);
    if ((inherited ? fstat(*inherited, &line) : stat(value->c_str(), &line)) != 0) return false;
    return line.st_dev == file.st_dev && line.st_ino == file.st_ino;
}

}  // namespace

std::string PortVariable(int port) {
    return "KVO_COM" + std::to_string(port);
}

std::optional<int> InheritedDescriptor(int port) {
    const std::string value = GetEnvironment(PortVariable(port)).value_or("");
    if (!value.starts_with(kInherited)) return std::nullopt;
    int number = -1;
    const char* end = value.data() + value.size();
    const auto parsed = std::from_chars(value.data() + kInherited.size(), end, number);
    // "fd:3" gives 3, while "fd:3x" and "fd:-1" give nothing. With no digits or a number too
    // large, from_chars leaves the -1 in place.
    if (parsed.ptr != end || number < 0) return std::nullopt;
    return number;
}

Descriptor OpenPort(int port) {
    const auto value = GetEnvironment(PortVariable(port));
    if (!value || port > kLastPort) return {};
    const auto inherited = InheritedDescriptor(port);
    // Without O_NONBLOCK, opening a serial port waits for a carrier.
    Descriptor line = inherited
                          ? Descriptor::Duplicate(*inherited)
                          : Descriptor(open(value->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (isatty(line.Number()) == 0 && !IsConnectedSocket(line.Number())) return {};
    return line;
}

void MakeRawAndBlocking(int line) {
    // The flag belongs to the open file, so this also changes it for whoever shares an inherited
    // line.
    fcntl(line, F_SETFL, fcntl(line, F_GETFL) & ~O_NONBLOCK);
    termios mode{};
    if (tcgetattr(line, &mode) != 0) return;
    // cfmakeraw forces eight bits without parity; a serial port gets its own format back below.
    const tcflag_t format = mode.c_cflag;
    cfmakeraw(&mode);
    // cfmakeraw leaves this set, and the driver would then put XOFF and XON bytes of its own among
    // the data.
    mode.c_iflag &= ~IXOFF;
    // DCD is watched by the suite, which must still reach the modem after the carrier has gone,
    // and closing the port must not drop DTR under the host.
    if (HasModemLines(line)) mode.c_cflag = (format | CLOCAL | CREAD) & ~HUPCL;
    tcsetattr(line, TCSANOW, &mode);
}

bool HasModemLines(int line) {
    int signals = 0;
    return ioctl(line, TIOCMGET, &signals) == 0;
}

bool IsLine(int descriptor) {
    for (int port = 1; port <= kLastPort; ++port) {
        if (LeadsToPort(descriptor, port)) return true;
    }
    return false;
}

void SeparateConsoleFromLines() {
    for (int port = 1; port <= kLastPort; ++port) {
        const auto inherited = InheritedDescriptor(port);
        if (!inherited || *inherited > STDERR_FILENO) continue;
        // The lines move before the loop below nulls the standard descriptors. With 3 free, "fd:0"
        // becomes "fd:3", and the copy stays open across exec.
        const int moved = fcntl(*inherited, F_DUPFD, STDERR_FILENO + 1);
        SetEnvironment(PortVariable(port), std::string(kInherited) + std::to_string(moved));
    }
    for (const int standard : kStandardDescriptors) {
        // A closed standard descriptor is filled too, or the next file opened would get its
        // number.
        if (fcntl(standard, F_GETFD) < 0 || IsLine(standard)) ReplaceWithNullDevice(standard);
    }
}

}  // namespace kvo
