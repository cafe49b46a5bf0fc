// Hanging up with the host's own modem strings.
#pragma once

namespace kvo {

void HangUpModem();

}  // namespace kvo
