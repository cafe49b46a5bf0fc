/*
 * Picks values out of the host's DOOR.SYS by line number alone, so the meaning of a line rests on
 * its position. Lines without a case are skipped, and a field whose line is never reached keeps
 * its default.
 */
#include "runtime/door_sys.h"

#include "runtime/dates.h"
#include "runtime/record_file.h"
#include "runtime/text.h"

namespace kvo {

DoorSys ReadDoorSys(std::string_view bbs_path) {
    DoorSys call;
    size_t number = 0;
    for (const std::string& line :
         ReadTrimmedLines(std::string(bbs_path) + "\\DOOR.SYS", "DOOR.SYS", "locate")) {
        switch (++number) {
            // std::size counts the closing zero, so 4 - 1 = 3 letters are skipped and "COM2"
            // leaves "2".
            case 1: call.ComPort = static_cast<uint8_t>(StrToLong(Slice(line, std::size("COM") - 1))); break;
            case 2: call.Baud = StrToLong(line); break;
            case 3: call.DataBits = static_cast<uint8_t>(StrToLong(line)); break;
            case 5: call.LockedBaud = StrToLong(line); break;
            case 19: call.TimeAllowed = StrToReal(line) * kSecondsPerMinute; break;
            case 20: call.GraphicsMode = UpperCase(line); break;
            case 26: call.UserRecordNumber = static_cast<uint16_t>(StrToLong(line)); break;
            default: break;
        }
    }
    return call;
}

}  // namespace kvo
