// The runtime in this very process, with a caller's line but no door around it.
#pragma once

#include "harness/process.h"

namespace kvo::test {

// Starts from a blank screen and the usual board's records.
class OwnSession {
public:
    OwnSession();

    void Type(std::string_view keys) const;
    // What the caller has been sent since this was last asked.
    [[nodiscard]] std::string Sent() const;

private:
    Link line_ = SocketPair();
};

// A row of video memory, without the blanks at its end.
std::string LocalRow(int row);

}  // namespace kvo::test
