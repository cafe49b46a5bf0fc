// The line to the caller, with the calls of a FOSSIL driver.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/stall_watch.h"

namespace kvo {

enum class Parity { None, Odd, Even };

struct LineFormat {
    int DataBits;
    kvo::Parity Parity;
    bool TwoStopBits;
    int32_t Rate;  // one that the port does not know leaves the rate as it is
};

// False when the port (1 is COM1) has no driver.
bool InitFossil(int port);
void SetFossilLine(const LineFormat& format);
// A caller who takes no byte for so long, a minute at least, has lost the carrier.
void SetFossilPatience(std::chrono::minutes patience);

// Buffered; it leaves at the next wait at the latest.
void SendFossilChar(char c);
void SendFossilText(std::string_view text);

// Both are cheap enough to ask before every character. A carrier that has gone does not come back.
bool HasCarrier();
bool HasFossilChar();

// Byte 0 when nothing was waiting.
char ReceiveFossilChar();

// With no port open, as in a local call, there is nothing to purge.
void PurgeFossilOutput();
void PurgeFossilInput();

void LowerFossilDtr();
void RaiseFossilDtr();

// Watches the carrier while an outside program has the line.
class CarrierWatch {
public:
    CarrierWatch();

    // Looks at the line, without waiting.
    bool HasBeenGoneFor(std::chrono::seconds time);

private:
    StallWatch stall_;
    std::optional<std::chrono::steady_clock::time_point> gone_since_;
};

// For the rest of the platform.
namespace line {

void Flush();
// What to poll, or -1 when nothing more can come; and what that poll found.
int Watched();
int WatchedEvents();
void NoteEvents(int events);
// Hands the port back to the host, with the call still up.
void Release();

}  // namespace line
}  // namespace kvo
