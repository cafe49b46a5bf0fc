#include "engine/screen_region.h"

#include <algorithm>

namespace kvo {
namespace {

struct FrameStyle {
    char TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical;
};
constexpr std::array<FrameStyle, 9> kFrameStyles{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'},
    {'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'},
    {'\xB0', '\xB0', '\xB0', '\xB0', '\xB0', '\xB0'},
    {'\xB1', '\xB1', '\xB1', '\xB1', '\xB1', '\xB1'},
    {'\xB2', '\xB2', '\xB2', '\xB2', '\xB2', '\xB2'},
    {'\xDB', '\xDB', '\xDB', '\xDB', '\xDB', '\xDB'},
    {'\xD6', '\xB7', '\xD3', '\xBD', '\xC4', '\xBA'},
    {'\xD5', '\xB8', '\xD4', '\xBE', '\xCD', '\xB3'},
}};

}  // namespace

ScreenSaveBuffer SaveScreenRegion(Rectangle area) {
    return {.Cells = Screen.Cells, .Area = area};
}

void RestoreScreenRegion(const ScreenSaveBuffer& saved) {
    const Rectangle& area = saved.Area;
    SetWindow(area);
    SetLocalAttr(kYellow);
    for (int y = area.Y1; y <= area.Y2; ++y) {
        for (int x = area.X1; x <= area.X2; ++x) CellAt({x, y}) = saved.Cells[y - 1][x - 1];
    }
}

void DrawFrame(int style, Rectangle area) {
    const FrameStyle& frame = kFrameStyles[style > 0 && style < std::ssize(kFrameStyles) ? style : 0];
    const auto put = [](int x, int y, char c) { CellAt({x, y}) = {c, Screen.Attr}; };
    for (const int y : {area.Y1, area.Y2}) {
        for (int x = area.X1 + 1; x < area.X2; ++x) put(x, y, frame.Horizontal);
    }
    for (const int x : {area.X1, area.X2}) {
        for (int y = area.Y1 + 1; y < area.Y2; ++y) put(x, y, frame.Vertical);
    }
    put(area.X1, area.Y1, frame.TopLeft);
    put(area.X2, area.Y1, frame.TopRight);
    put(area.X1, area.Y2, frame.BottomLeft);
    put(area.X2, area.Y2, frame.BottomRight);
    SetWindow(style <= 0 ? area : Rectangle{area.X1 + 1, area.Y1 + 1, area.X2 - 1, area.Y2 - 1});
}

ScreenSaveBuffer OpenFramedWindow(Rectangle area, Attribute colours, int style) {
    const ScreenSaveBuffer saved = SaveScreenRegion(area);
    SetWindow(area);
    SetLocalAttr(colours);
    ClearWindow();
    DrawFrame(style, area);
    return saved;
}

}  // namespace kvo
