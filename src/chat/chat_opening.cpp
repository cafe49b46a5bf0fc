/*
 * Prepares a chat on the local screen. One function ends the program when a remote caller lacks
 * ANSI; the other settles the sysop's name, asking through a lettered box when the configuration
 * names others besides the main one.
 */
#include "chat/chat_opening.h"

#include "platform/console.h"
#include "runtime/halt.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr int kBoxColumn = 19;
// The label starts in column 31, after a corner, ten rules and a joint, and its colon falls in
// column 43; the answer comes after one blank.
constexpr int kAnswerColumn = 45;
constexpr std::string_view kBoxTitle = "        K.V.O. Split Screen Chat         ";

void UseColour(Attribute attribute) {
    if (HasAnsiColour()) SetLocalAttr(attribute);
}

void WriteAt(Position place, Attribute attribute, std::string_view text) {
    MoveCursor(place);
    UseColour(attribute);
    WriteLocal(text);
}

// Both labels have 17 characters, which with 12 on each side make the 41 of the title bar. A label
// of another length would break the box.
void DrawBoxEdge(int row, char left_corner, std::string_view label, char right_corner) {
    const std::string rule(10, '\xCD');
    WriteAt({kBoxColumn, row}, kLightBlue, left_corner + rule + '\xB5');
    WriteAt(CursorPosition(), kWhite, label);
    WriteAt(CursorPosition(), kLightBlue, '\xC6' + rule + right_corner);
}

size_t AskWhichSysop(const std::vector<std::string>& names, int others) {
    UseColour(kWhite);
    ClearLocalRows();
    // Fewer names start lower, to keep the box near the middle: with 3 others the title is in row
    // 8.
    int row = (19 - others) / 2;
    WriteAt({kBoxColumn, row}, kWhiteOnBlue, kBoxTitle);
    DrawBoxEdge(++row, '\xC9', " SysOp Selection ", '\xBB');
    ++row;

    std::string letters;
    for (size_t i = 0; i < names.size(); ++i) {
        // Blank entries are not shown but keep their letter: if the second is blank, the choices
        // are A and C, and C still gives index 2.
        if (names[i].empty()) continue;
        letters += static_cast<char>('A' + i);
        const Attribute ink = OnBackground(Session.Status.SysopChatColor, kBlack);
        WriteAt({kBoxColumn + 1, ++row}, ink, letters.back() + (". " + names[i]));
    }

    row += 2;
    DrawBoxEdge(row, '\xC8', " Which SysOp:    ", '\xBC');
    WriteAt({kBoxColumn, row + 1}, kWhiteOnBlue, std::string(kBoxTitle.size(), ' '));
    // The empty text just places the cursor and sets the colour for the answer.
    WriteAt({kAnswerColumn, row}, kWhite, "");
    const char letter = WaitLocalKeyInSet(letters);
    SetLocalAttr(Session.CurAttr);
    return letter - 'A';
}

}  // namespace

void RequireRemoteAnsi() {
    if (Session.LocalMode || HasAnsi()) return;
    SetLocalAttr(kYellow);
    ClearLocalRows();
    TellSysopLine("The remote user must have ANSI enabled for KVOSSC to function properly");
    WriteLocalLine();
    WriteLocal("Press any key to continue...");
    SetLocalAttr(kGrey);
    WaitLocalKey();
    // Thrown after the key, so that the message can be read before the program ends.
    throw Halt{.Orderly = true};
}

std::string SelectChatSysop(const ChatConfig& config) {
    // The main sysop comes first, as index 0, which is also the answer when there is nobody else
    // to choose.
    std::vector names{ProperCase(Session.Status.SysopName.View())};
    names.insert(names.end(), config.SysopNames.begin(), config.SysopNames.end());
    const auto others = std::ssize(config.SysopNames) - std::ranges::count(config.SysopNames, "");
    return names[others > 0 ? AskWhichSysop(names, static_cast<int>(others)) : 0];
}

}  // namespace kvo
