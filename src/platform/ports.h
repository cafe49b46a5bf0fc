// COM1 to COM9, as the KVO_COMn variables name them.
#pragma once

#include <optional>
#include <string>

#include "platform/descriptor.h"

namespace kvo {

std::string PortVariable(int port);

// The descriptor of a port that is given as "fd:N".
std::optional<int> InheritedDescriptor(int port);

// Not open unless the port's variable names a terminal device or a connected socket.
Descriptor OpenPort(int port);

// How the suite and the programs it starts both need a line.
void MakeRawAndBlocking(int line);

// True for a serial port, which has DCD and DTR, and false for a pseudo-terminal or a socket.
bool HasModemLines(int line);

// True when the descriptor leads to the same place as one of the ports.
bool IsLine(int descriptor);

// Leaves standard input, output and error open and off every line, so that nothing meant for the
// sysop reaches the caller, and nothing the caller sends is taken for the sysop's.
void SeparateConsoleFromLines();

}  // namespace kvo
