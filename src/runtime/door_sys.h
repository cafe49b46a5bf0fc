// DOOR.SYS: what the host says about the call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvo {

struct DoorSys {
    uint8_t ComPort = 0;  // 0 is a local call
    int32_t Baud = 0;
    uint8_t DataBits = 8;
    int32_t LockedBaud = 0;
    double TimeAllowed = 0;  // seconds
    std::string GraphicsMode;
    uint16_t UserRecordNumber = 0;
};

DoorSys ReadDoorSys(std::string_view bbs_path);

}  // namespace kvo
