// CD, COPY and DEL.
#pragma once

#include <string_view>

#include "command/shell.h"

namespace kvo::command {

void ChangeDir(Shell& shell, std::string_view rest);
void Copy(Shell& shell, std::string_view rest);
void Delete(Shell& shell, std::string_view rest);

}  // namespace kvo::command
