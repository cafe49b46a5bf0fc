// SYSOP.LOG, which the doors of every node share with the host.
#pragma once

#include <string_view>

namespace kvo {

void WriteSysopLog(std::string_view line);

}  // namespace kvo
