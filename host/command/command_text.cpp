/*
 * Cuts pieces off the front of a text view, moving the view past each piece, and builds words,
 * redirections and expanded lines from them. A batch line is expanded before its redirections and
 * words are taken, so a variable may supply either. The views point into the caller's text, which
 * must outlive them.
 */
#include "command/command_text.h"

#include "platform/ascii.h"
#include "platform/environment.h"

namespace kvo::command {
namespace {

constexpr std::string_view kBlanks = " \t";

// Leaves the character that ended the piece for the caller to remove. When none is found, the
// whole text is taken.
std::string_view TakeUntil(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    return taken;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Takes what follows a percent sign from the text, and gives its value.
std::string TakeVariable(std::string_view& text, const std::vector<std::string>& parameters) {
    if (TakePrefix(text, "%")) return "%";
    if (!text.empty() && IsDigit(text.front())) {
        const size_t number = text.front() - '0';
        text.remove_prefix(1);
        return number < parameters.size() ? parameters[number] : "";
    }
    // A percent sign with no partner is dropped and the text after it stays: "50% off" becomes "50
    // off".
    if (!IsOneOf('%', text)) return "";
    const std::string name(TakeUntil(text, "%"));
    text.remove_prefix(1);
    // SET stores names in upper case, so that form is tried first; the name as written then finds
    // host variables in lower case.
    return GetEnvironment(UpperCase(name)).value_or(GetEnvironment(name).value_or(""));
}

}  // namespace

std::string_view SkipBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view TakeWord(std::string_view& text) {
    text = SkipBlanks(text);
    return TakeUntil(text, kBlanks);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    while (!SkipBlanks(text).empty()) words.emplace_back(TakeWord(text));
    return words;
}

Redirections TakeRedirections(std::string& line) {
    Redirections redirections;
    std::string_view rest = line;
    std::string command(TakeUntil(rest, "<>"));
    while (!rest.empty()) {
        const bool is_input = rest.front() == '<';
        rest.remove_prefix(1);
        // Set anew by each output, so that it belongs to the file that counts in the end.
        if (!is_input) redirections.Append = TakePrefix(rest, ">");
        rest = SkipBlanks(rest);
        (is_input ? redirections.Input : redirections.Output) = TakeUntil(rest, " \t<>");
        // What follows a file name returns to the command: "SORT <IN >OUT /R" still passes /R.
        command += TakeUntil(rest, "<>");
    }
    line = command;
    return redirections;
}

std::string ExpandVariables(std::string_view line, const std::vector<std::string>& parameters) {
    std::string expanded(TakeUntil(line, "%"));
    while (TakePrefix(line, "%")) {
        expanded += TakeVariable(line, parameters);
        expanded += TakeUntil(line, "%");
    }
    return expanded;
}

}  // namespace kvo::command
