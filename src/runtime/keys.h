// Waiting for the caller's and the sysop's keys, under the limits of the session.
#pragma once

#include <string_view>

#include "platform/ascii.h"

namespace kvo {

constexpr char kNoKey = '\0';
// What a key wait gives its prompt after the sysop has opened or closed the chat.
constexpr char kChatKey = Ctrl('A');

constexpr char kCtrlN = Ctrl('N');
constexpr char kCtrlP = Ctrl('P');
constexpr char kCtrlX = Ctrl('X');

// Always true once the door is ending.
bool NoKeyWaiting();

// Without waiting and without any check. The sysop comes first, and hot keys act here.
char PollKey();

// Waits, watching the time limit, inactivity and the carrier. kNoKey once the door is ending.
char GetKey();
char GetKeyPastChat();

// One of `keys`, upper-cased and echoed; the first of them once the door is ending.
char GetKeyInSet(std::string_view keys);

// No is the default, and the answer once the door is ending.
bool AskYesNo(std::string_view question);
bool GetYesNoInline();

// For what the sysop alone answers, with no checks and no hot keys. They give up, with kNoKey and
// the first of `keys`, when no key can come any more.
char WaitLocalKey();
char WaitLocalKeyInSet(std::string_view keys);

}  // namespace kvo
