#include "engine/modem.h"

#include "platform/console.h"
#include "platform/fossil.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

using namespace std::chrono_literals;

void SendModemChar(char c) {
    SendFossilChar(c);
    Delay(std::chrono::milliseconds(Session.Modem.CharDelay));
}

// False when the caret means nothing before this character.
bool SendCaretCode(char c) {
    if (c == '+') {
        RaiseFossilDtr();
    } else if (c == '-') {
        LowerFossilDtr();
    } else if (c >= 'A' && c <= 'Z') {
        SendModemChar(Ctrl(c));
    } else {
        return false;
    }
    return true;
}

void SendModemString(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '^':
                if (i + 1 < text.size() && SendCaretCode(text[i + 1])) ++i;
                break;
            case '|': SendModemChar(kEnter); break;
            case '`': Delay(50ms); break;
            case '~': Delay(500ms); break;
            default: SendModemChar(text[i]);
        }
    }
}

}  // namespace

void HangUpModem() {
    SendModemString(Session.Modem.HangupString1.View());
    PurgeFossilInput();
    SendModemString(Session.Modem.HangupString2.View());
}

}  // namespace kvo
