/*
 * Lets the menu talk to its user without knowing whether that is the local terminal or a TCP
 * connection. A default Caller holds no descriptor and uses the terminal; Answer waits for one
 * connection, keeps it in the object and announces it to the doors through the environment.
 */
#include "board/caller.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "platform/environment.h"
#include "platform/teletype.h"
#include "runtime/text.h"

namespace kvo::board {
namespace {

void Enable(const Descriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Number(), level, option, &on, sizeof on);
}

Descriptor Listen(int tcp_port) {
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    Enable(listener, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(tcp_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.Number(), 1) != 0) {
        throw std::system_error(errno, std::generic_category(),
                                "Cannot listen on port " + FormatLongInt(tcp_port));
    }
    return listener;
}

}  // namespace

std::optional<Caller> Caller::Answer(int tcp_port) {
    const Descriptor listener = Listen(tcp_port);
    WriteOutput("Waiting for a caller on 127.0.0.1 port " + FormatLongInt(tcp_port) +
                ". Ctrl-C ends the wait.\n");
    Caller caller;
    // A failed accept leaves the descriptor empty, and the wait begins again. An end to the
    // waiting itself gives no caller at all.
    while (!caller.line_) {
        if (!AwaitInput(listener.Number())) return std::nullopt;
        caller.line_ = Descriptor(accept(listener.Number(), nullptr, nullptr));
    }
    // Without this, TCP may hold back small packets, and the echo of single keys would lag.
    Enable(caller.line_, IPPROTO_TCP, TCP_NODELAY);
    // The doors find the line by this number, so the Caller must stay alive while one runs. Moving
    // the object does not change the number.
    SetEnvironment("KVO_COM1", "fd:" + FormatLongInt(caller.line_.Number()));
    return caller;
}

void Caller::Show(std::string_view text) const {
    WriteAll(IsRemote() ? line_.Number() : STDOUT_FILENO, ReplaceAll(text, "\n", "\r\n"));
}

std::optional<char> Caller::ReadKey() const {
    return IsRemote() ? AwaitByte(line_.Number()) : ReadInputKey();
}

}  // namespace kvo::board
