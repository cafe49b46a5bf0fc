// Shows video memory on the sysop's terminal.
#pragma once

#include <optional>
#include <string>

#include "platform/screen.h"

namespace kvo {

// Remembers what a terminal shows, and words what brings it up to date.
class TerminalPicture {
public:
    // Of a terminal smaller than the screen, the top left part is shown.
    explicit TerminalPicture(int columns = kScreenColumns, int rows = kScreenRows);

    std::string Update(const ScreenState& screen);

private:
    void DrawRow(int y, const ScreenRow& row, std::string& out);
    void MoveTo(Position place, std::string& out);
    void SetPen(Attribute attribute, std::string& out);

    int columns_;
    int rows_;
    std::array<std::optional<ScreenRow>, kScreenRows> shown_;
    std::optional<Position> cursor_;
    std::optional<Attribute> pen_;
    std::optional<bool> cursor_visible_;
};

// For the rest of the platform. All do nothing when standard output is no terminal.
namespace display {

void Acquire();
void Refresh();
// Leaves the picture standing for an outside program, with the terminal's own pen and cursor.
void Lend();
void Release();

}  // namespace display
}  // namespace kvo
