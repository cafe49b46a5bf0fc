// The board that `make demo` opens.
#pragma once

#include "board/board.h"

namespace kvo::board {

// Its caller was last on a week ago, and some of its files have come since.
Board SampleBoard();

}  // namespace kvo::board
