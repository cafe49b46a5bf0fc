#include "runtime/halt.h"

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

int RunWithExitProcedure(const std::function<void()>& program) {
    const Console console;
    const int exit_code = RunToHalt(program);
    ClearScreenOnExit();
    return exit_code;
}

}  // namespace kvo
