#include "platform/signals.h"

#include <atomic>
#include <csignal>

namespace kvo {
namespace {

std::atomic<int> stop_signal = 0;
std::atomic<bool> interrupted = false;
std::atomic<bool> resized = false;
std::atomic<int> outside_program = 0;

void NoteSignal(int signal) {
    const int program = outside_program;
    switch (signal) {
        case SIGHUP:
        case SIGTERM:
            stop_signal = signal;
            if (program != 0) kill(program, signal);
            break;
        case SIGINT:
        case SIGQUIT:
            if (program == 0) interrupted = true;
            break;
        case SIGWINCH: resized = true; break;
        default: break;
    }
}

}  // namespace

void CatchSignals() {
    // SIGPIPE and SIGXFSZ are caught only so that the write fails. Unlike ignoring them, this is
    // not handed down to outside programs.
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    for (const int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGWINCH, SIGPIPE, SIGXFSZ}) {
        sigaction(signal, &action, nullptr);
    }
    // A host that ignores its children would leave us without the exit codes of ours.
    std::signal(SIGCHLD, SIG_DFL);
}

bool StopSignalled() {
    return stop_signal != 0 || interrupted;
}

bool ForgiveInterrupt() {
    return interrupted.exchange(false);
}

bool TakeResizeSignal() {
    return resized.exchange(false);
}

void SetOutsideProgram(int process) {
    outside_program = process;
    if (process != 0 && stop_signal != 0) kill(process, stop_signal);
}

}  // namespace kvo
