/*
 * Runs a program and turns the way it ends into an exit code. Fatal tells the sysop and throws a
 * Halt, which RunToHalt turns into 0, while a DosError that nobody caught gives its own number.
 */
#include "runtime/halt.h"

#include <exception>

#include "platform/console.h"
#include "platform/dos_error.h"
#include "platform/screen.h"
#include "runtime/text.h"

namespace kvo {
namespace {

void ClearScreenOnExit() {
    Delay(std::chrono::milliseconds(1500));
    SetWindow(kWholeScreen);
    ClearWindow();
}

int RunToHalt(const std::function<void()>& program) {
    try {
        program();
    } catch (const Halt&) {
        return 0;
    } catch (const DosError& error) {
        const int number = static_cast<int>(error.Code());
        TellSysopLine("Runtime error " + FormatLongInt(number) + ": " + error.what() + '.');
        return number;
    }
    return 0;
}

}  // namespace

void ReportFailure(std::string_view verb, std::string_view name) {
    TellSysopLine("\a\a\aUnable to " + std::string(verb) + ' ' + std::string(name) + '!');
}

void Fatal(std::string_view verb, std::string_view name) {
    ReportFailure(verb, name);
    throw Halt{};
}

void TakeEveryStep(std::initializer_list<std::function<void()>> steps) {
    std::exception_ptr failure;
    for (const auto& step : steps) {
        try {
            step();
        } catch (...) {
            // Later failures are dropped, but the steps after them still run.
            if (!failure) failure = std::current_exception();
        }
    }
    // Rethrowing keeps the exception's type, so RunToHalt can still tell a Halt from a DosError.
    if (failure) std::rethrow_exception(failure);
}

int RunWithExitProcedure(const std::function<void()>& program) {
    // Declared first so that it outlives the program and the clearing of the screen.
    const Console console;
    const int exit_code = RunToHalt(program);
    ClearScreenOnExit();
    return exit_code;
}

}  // namespace kvo
