// A terminal in memory, by way of libvterm.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/screen.h"

struct VTerm;

namespace kvo::test {

class Terminal {
public:
    enum class Kind {
        Sysop,   // UTF-8
        Caller,  // code page 437, and a form feed clears it
    };
    explicit Terminal(Kind kind, int columns = kScreenColumns, int rows = kScreenRows);

    void Feed(std::string_view bytes);

    // In UTF-8, without the blanks at its end. Rows count from 1.
    [[nodiscard]] std::string Row(int row) const;
    [[nodiscard]] std::vector<std::string> Rows(int first, int last) const;
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool Shows(std::string_view text) const { return Text().find(text) != std::string::npos; }

    [[nodiscard]] char32_t GlyphAt(Position place) const;
    [[nodiscard]] Attribute AttrAt(Position place) const;
    [[nodiscard]] Position Cursor() const;
    [[nodiscard]] int Bells() const { return bells_; }

    // A row with its colours as the eye sees them, where a blank has only a background.
    [[nodiscard]] std::string ColouredRow(int row) const;

private:
    Kind kind_;
    int columns_;
    int rows_;
    int bells_ = 0;
    std::string unfinished_;
    std::unique_ptr<VTerm, void (*)(VTerm*)> vterm_;
};

}  // namespace kvo::test
