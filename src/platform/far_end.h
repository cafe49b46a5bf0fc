// The other end of a socket, when it is on this machine, as a telnet server or a modem emulator is.
#pragma once

#include <cstdint>

namespace kvo {

// The bytes that have arrived there and wait to be read; 0 when that cannot be learned. Our own end
// hears of their going only in lumps, which on the loopback are many minutes' worth at 2400 baud.
int64_t UnreadAtFarEnd(int line);

}  // namespace kvo
