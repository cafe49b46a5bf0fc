// How a program ends. A halt is an exception, so everything is released on the way out.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/dos_error.h"

namespace kvo {

struct Halt {
    // Nothing has gone wrong with the files, so a door still does its end work.
    bool Orderly = false;
};

// "Unable to <verb> <name>!" with three bells, for the sysop alone.
void ReportFailure(std::string_view verb, std::string_view name);
[[noreturn]] void Fatal(std::string_view verb, std::string_view name);

void CloseOrHalt(auto& file, std::string_view name) {
    if (!Succeeds([&] { file.Close(); })) Fatal("close", name);
}

// For a failure on a file that is open. A close that fails too adds its own message.
[[noreturn]] void CloseAndHalt(auto& file, std::string_view verb, std::string_view name) {
    ReportFailure(verb, name);
    CloseOrHalt(file, name);
    throw Halt{};
}

// For writes that must not depend on each other. The first failure takes effect after the last step.
void TakeEveryStep(std::initializer_list<std::function<void()>> steps);

// Runs a full-screen program, then lets its last words stand for a moment and clears the screen.
// The exit code is 0, even after a fatal message, unless a file error went unexamined: then it is
// that error's number.
int RunWithExitProcedure(const std::function<void()>& program);

}  // namespace kvo
