// Taking a command line apart. There is no quoting: only blanks and tabs separate.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvo::command {

std::string_view SkipBlanks(std::string_view text);

// Takes the first word from the text, and leaves the blanks after it.
std::string_view TakeWord(std::string_view& text);
std::vector<std::string> SplitWords(std::string_view text);

struct Redirections {
    std::optional<std::string> Input;
    std::optional<std::string> Output;
    bool Append = false;
};
// Removes them from the line. Of two of a kind, the later holds.
Redirections TakeRedirections(std::string& line);

// %0 to %9, %NAME% and %%, in one pass.
std::string ExpandVariables(std::string_view line, const std::vector<std::string>& parameters);

}  // namespace kvo::command
