// What the file-area engine keeps for the life of a door.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine_records.h"

namespace kvo {

struct EngineState {
    std::string BbsPath;  // upper case, without a backslash at its end
    std::string GroupConfigNumber = "0";
    char OptionLetter = 'A';

    int64_t LastSectionIndex = -1;
    int64_t LastProtocolIndex = -1;  // of the one protocol file that this door uses
    DayNumber LimitDayNumber = 0;
    BatchQueueRec Queue;
};
inline EngineState Engine;

inline std::string BbsFilePath(std::string_view name) {
    return (Engine.BbsPath + '\\').append(name);
}

}  // namespace kvo
