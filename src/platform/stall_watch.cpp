#include "platform/stall_watch.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "platform/far_end.h"

namespace kvo {
namespace {

int QueuedBytes(int line) {
    int count = 0;
    return ioctl(line, TIOCOUTQ, &count) == 0 ? count : 0;
}

uint64_t AcknowledgedBytes(int line) {
    tcp_info info{};
    socklen_t size = sizeof info;
    return getsockopt(line, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_bytes_acked : 0;
}

int64_t TimeOfLastWrite(int line) {
    struct stat status {};
    return fstat(line, &status) == 0 && S_ISCHR(status.st_mode) ? status.st_mtime : 0;
}

}  // namespace

bool StallWatch::StandsStill() {
    // The clock first: time in which we did not run is not held against the caller.
    const bool overdue = Clock::now() - changed_ >= patience_;
    const Signs signs{.Queued = QueuedBytes(line_),
                      .Unread = UnreadAtFarEnd(line_),
                      .Acknowledged = AcknowledgedBytes(line_),
                      .Wakings = CountWakings(),
                      .LastWrite = TimeOfLastWrite(line_)};
    if (std::exchange(seen_, signs) == signs) return overdue;
    changed_ = Clock::now();
    return false;
}

// A socket wakes its writers each time a block has been read to its end.
int64_t StallWatch::CountWakings() {
    epoll_event event{.events = EPOLLOUT | EPOLLET};
    if (!waker_) {
        waker_ = Descriptor(epoll_create1(EPOLL_CLOEXEC));
        epoll_ctl(waker_.Number(), EPOLL_CTL_ADD, line_, &event);
    }
    if (epoll_wait(waker_.Number(), &event, 1, 0) > 0) ++wakings_;
    return wakings_;
}

}  // namespace kvo
