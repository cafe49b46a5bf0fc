// Preloaded into a door, this makes a serial port of the pseudo-terminal on descriptor 3. DCD is up
// until the file C:\NO-DCD appears.
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <string>

namespace {

bool IsPort(int descriptor) {
    struct stat file {};
    struct stat port {};
    return fstat(descriptor, &file) == 0 && fstat(3, &port) == 0 && file.st_rdev == port.st_rdev;
}

int ModemLines() {
    const std::string mark = std::string(std::getenv("KVO_DRIVE_C")) + "/NO-DCD";
    return access(mark.c_str(), F_OK) == 0 ? 0 : TIOCM_CAR;
}

int QueuedBytes(int port) {
    pollfd room{.fd = port, .events = POLLOUT};
    return poll(&room, 1, 0) == 0 ? 4096 : 0;
}

}  // namespace

extern "C" int ioctl(int descriptor, unsigned long request, ...) noexcept {
    va_list rest;
    va_start(rest, request);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    if ((request != TIOCMGET && request != TIOCOUTQ) || !IsPort(descriptor)) {
        return static_cast<int>(syscall(SYS_ioctl, descriptor, request, argument));
    }
    *static_cast<int*>(argument) = request == TIOCMGET ? ModemLines() : QueuedBytes(descriptor);
    return 0;
}
