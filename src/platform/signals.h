// Signals become flags, so that a program always leaves by its own way out.
#pragma once

namespace kvo {

void CatchSignals();

// SIGHUP, SIGTERM or an interrupt has asked the program to end.
bool StopSignalled();

// Withdraws a request to end that came from Ctrl-C alone. True when there was one.
bool ForgiveInterrupt();

// True once for each change of the terminal's size.
bool TakeResizeSignal();

// While an outside program runs, Ctrl-C is for it alone and a request to end is passed on to it.
// Zero says that none runs.
void SetOutsideProgram(int process);

}  // namespace kvo
