// Every line that the caller types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvo {

struct LineEditFlags {
    bool CapitaliseWords = false;
    bool ColourCodes = false;  // Ctrl-P and a digit
    bool DateField = false;
    bool NoLineEnd = false;
    bool DigitsOnly = false;
    bool PhoneField = false;
    bool MacroCodes = false;  // Ctrl-P and a letter
    bool UpperCase = false;
    bool Secret = false;       // every character shows as a star
    std::string_view Default;  // stands for an empty answer, and is then shown
};

// When the door is ending, the answer is what was typed so far.
std::string InputLine(size_t max_length, const LineEditFlags& flags);
std::string InputUpper(size_t max_length);

// An empty answer keeps the text, and a lone blank offers to clear it. True when the text changed.
bool EditString(std::string& text, size_t max_length, const LineEditFlags& flags);

}  // namespace kvo
