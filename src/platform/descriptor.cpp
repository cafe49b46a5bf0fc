#include "platform/descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_error.h"
#include "platform/signals.h"

namespace kvo {

Descriptor Descriptor::Duplicate(int number) {
    return Descriptor(fcntl(number, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
}

bool Descriptor::Close() {
    return number_ < 0 || close(std::exchange(number_, -1)) == 0;
}

int AwaitEvents(int descriptor, int events, std::chrono::milliseconds timeout) {
    pollfd watched{.fd = descriptor, .events = static_cast<short>(events), .revents = 0};
    poll(&watched, 1, static_cast<int>(timeout.count()));
    return watched.revents;
}

bool AwaitInput(int descriptor) {
    while (!StopSignalled()) {
        if (AwaitEvents(descriptor, POLLIN, kLongestSleep) != 0) return true;
    }
    return false;
}

std::optional<char> AwaitByte(int descriptor) {
    while (AwaitInput(descriptor)) {
        char c = '\0';
        const ssize_t count = read(descriptor, &c, 1);
        if (count == 1) return c;
        if (count == 0 || (errno != EINTR && errno != EAGAIN)) break;
    }
    return std::nullopt;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if ((errno == EAGAIN || errno == EINTR) && !StopSignalled()) {
            AwaitEvents(descriptor, POLLOUT, kLongestSleep);
        } else {
            return false;
        }
    }
    return true;
}

std::optional<size_t> WriteWhatFits(int descriptor, std::string_view bytes) {
    ssize_t written = send(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    int error = errno;
    if (written < 0 && error == ENOTSOCK) {
        const int flags = fcntl(descriptor, F_GETFL);
        fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
        written = write(descriptor, bytes.data(), bytes.size());
        error = errno;
        fcntl(descriptor, F_SETFL, flags);
    }
    if (written < 0 && error != EAGAIN && error != EINTR) return std::nullopt;
    return written < 0 ? 0 : written;
}

void ReplaceWithNullDevice(int descriptor) {
    const int null = open("/dev/null", O_RDWR);
    if (null == descriptor) return;
    dup2(null, descriptor);
    close(null);
}

void ThrowLastError() {
    switch (errno) {
        case ENOENT: throw DosError(DosErrorCode::FileNotFound);
        case ENOTDIR:
        case ENAMETOOLONG: throw DosError(DosErrorCode::PathNotFound);
        case EMFILE:
        case ENFILE: throw DosError(DosErrorCode::TooManyOpenFiles);
        case EEXIST: throw DosError(DosErrorCode::FileExists);
        case ENOSPC:
        case EDQUOT: throw DosError(DosErrorCode::WriteFault);
        default: throw DosError(DosErrorCode::AccessDenied);
    }
}

}  // namespace kvo
