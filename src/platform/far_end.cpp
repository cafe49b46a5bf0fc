/*
 * Asks the kernel, through its socket diagnostics, how many bytes wait unread at the peer of a
 * connected socket. The socket's address family decides the way. A local socket takes two
 * questions, first for the peer's inode and then for that peer's queue; a TCP socket takes one,
 * put with the addresses swapped. A failed step leaves zeros, which end up as an answer of 0.
 */
#include "platform/far_end.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstring>

#include "platform/descriptor.h"

namespace kvo {
namespace {

// Netlink wants the body right behind its header, so both travel as one block.
template <class Body>
struct Message {
    nlmsghdr Header;
    Body Content;
};

// What the kernel knows of one socket; all zeros when it has no answer.
template <class Answer, class Question>
Answer AskKernel(const Question& question) {
    const Descriptor kernel(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    const Message<Question> asked{
        {.nlmsg_len = sizeof asked, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST},
        question};
    Message<Answer> told{};
    send(kernel.Number(), &asked, sizeof asked, 0);
    // Does not wait, so a missing reply cannot hold up the caller; the message then keeps its
    // zeros.
    recv(kernel.Number(), &told, sizeof told, MSG_DONTWAIT);
    // An error reply carries another type, and its content must not be read as an answer.
    return told.Header.nlmsg_type == SOCK_DIAG_BY_FAMILY ? told.Content : Answer{};
}

uint32_t DetailOfLocalSocket(uint32_t inode, uint32_t show, int detail) {
    struct Answer {
        unix_diag_msg Socket;
        nlattr Detail;
        uint32_t Value;
    };
    const auto answer =
        AskKernel<Answer>(unix_diag_req{.sdiag_family = AF_UNIX,
                                        .udiag_ino = inode,
                                        .udiag_show = show,
                                        .udiag_cookie = {INET_DIAG_NOCOOKIE, INET_DIAG_NOCOOKIE}});
    // The attribute follows the socket's fixed part and may be absent, so its type is checked
    // before its value is used.
    return answer.Detail.nla_type == detail ? answer.Value : 0;
}

int64_t UnreadOnLocalSocket(int line) {
    struct stat status {};
    fstat(line, &status);
    const uint32_t peer = DetailOfLocalSocket(status.st_ino, UDIAG_SHOW_PEER, UNIX_DIAG_PEER);
    return DetailOfLocalSocket(peer, UDIAG_SHOW_RQLEN, UNIX_DIAG_RQLEN);
}

union Address {
    sockaddr Any;
    sockaddr_in Version4;
    sockaddr_in6 Version6;

    void CopyTo(void* host, uint16_t& port) const {
        if (Any.sa_family == AF_INET) {
            std::memcpy(host, &Version4.sin_addr, sizeof Version4.sin_addr);
            // Ports stay in network byte order, which the question to the kernel uses as well.
            port = Version4.sin_port;
        } else {
            std::memcpy(host, &Version6.sin6_addr, sizeof Version6.sin6_addr);
            port = Version6.sin6_port;
        }
    }
};

int64_t UnreadOnTcp(const Address& ours, const Address& theirs) {
    inet_diag_req_v2 question{.sdiag_family = static_cast<uint8_t>(ours.Any.sa_family),
                              .sdiag_protocol = IPPROTO_TCP,
                              .id = {.idiag_cookie = {INET_DIAG_NOCOOKIE, INET_DIAG_NOCOOKIE}}};
    // The far socket is the one asked about, so its address is the source. If we are port 40000
    // talking to port 23, the question is for source 23 and destination 40000.
    theirs.CopyTo(question.id.idiag_src, question.id.idiag_sport);
    ours.CopyTo(question.id.idiag_dst, question.id.idiag_dport);
    return AskKernel<inet_diag_msg>(question).idiag_rqueue;
}

Address AddressBy(decltype(getsockname) ask, int line) {
    Address address{.Version6 = {}};
    socklen_t size = sizeof address;
    // When the call fails, the family stays zero, which matches no case in UnreadAtFarEnd. A
    // longer local address is cut short, but just its family is needed.
    ask(line, &address.Any, &size);
    return address;
}

}  // namespace

int64_t UnreadAtFarEnd(int line) {
    const Address ours = AddressBy(getsockname, line);
    switch (ours.Any.sa_family) {
        case AF_UNIX: return UnreadOnLocalSocket(line);
        case AF_INET:
        case AF_INET6: return UnreadOnTcp(ours, AddressBy(getpeername, line));
        default: return 0;
    }
}

}  // namespace kvo
