#include "engine/protocol_chooser.h"

#include "engine/download_checks.h"
#include "engine/engine_state.h"
#include "engine/line_editor.h"
#include "runtime/host_files.h"
#include "runtime/keys.h"
#include "runtime/output.h"
#include "runtime/paged_display.h"
#include "runtime/session.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr size_t kLongestKey = decltype(ProtocolOffer::Key)::kCapacity;
constexpr std::string_view kLongKeyMark = "//";

template <class Rec>
constexpr bool kIsBatch = std::is_same_v<Rec, BatchProtocolRec>;

template <class Rec>
RecordFile<Rec> OpenProtocolFile() {
    const char* name = kIsBatch<Rec> ? "BPROT.DAT" : "SPROT.DAT";
    return {BuildDataFilePath(Session.Status, name), name};
}

bool IsProtocolAvailable(const auto& protocol) {
    return !protocol.Command.Empty() && protocol.MinRate <= GetRate() && GetRate() < protocol.MaxRate &&
           Session.User.FileLevel >= protocol.MinFileLevel;
}

// The text after one more key, once a "/" has been typed.
std::string EditLongKey(const std::string& typed, char key) {
    if (key == kBackspace) return std::string(WithoutLastChar(typed));
    if (!typed.starts_with(kLongKeyMark)) return key == '/' ? typed + key : typed;
    if (key == kCtrlX) return std::string(kLongKeyMark);
    const bool fits = typed.size() < kLongKeyMark.size() + kLongestKey;
    return fits && !IsControl(key) && static_cast<unsigned char>(key) <= kDelete ? typed + key : typed;
}

// One key chooses; "//", a longer key and Enter do too.
std::string InputHotKey() {
    std::string typed;
    while (!Session.ExitRequested) {
        const char key = ToUpper(GetKeyPastChat());
        if (key == kNoKey) continue;
        if (typed.empty() && key != '/') {
            Print({&key, 1});
            return {key};
        }
        if (key == kEnter && typed.starts_with(kLongKeyMark)) break;
        const std::string edited = EditLongKey(typed, key);
        Print(Slice(edited, typed.size()));
        EraseChars(Slice(typed, edited.size()).size());
        typed = edited;
    }
    return std::string(Slice(typed, kLongKeyMark.size()));
}

std::string InputProtocolKey() {
    std::string key = HasOption(UserOption::HotKeys) ? InputHotKey() : InputUpper(kLongestKey);
    NewLine();
    return key;
}

template <class Rec>
void ListProtocols(RecordFile<Rec>& file) {
    DisplayFlags flags;
    for (int64_t i = 0; i <= Engine.LastProtocolIndex && !flags.Aborted && !Session.ExitRequested; ++i) {
        const Rec& protocol = file.Read(i);
        if (IsProtocolAvailable(protocol)) PrintLn(protocol.Name.View());
        CheckListingKeys(flags);
    }
}

template <class Rec>
std::optional<Rec> FindProtocolByKey(RecordFile<Rec>& file, std::string_view key) {
    for (int64_t i = 0; i <= Engine.LastProtocolIndex && !Session.ExitRequested; ++i) {
        const Rec& protocol = file.Read(i);
        if (protocol.Key.View() == key && IsProtocolAvailable(protocol)) return protocol;
    }
    return std::nullopt;
}

}  // namespace

template <class Rec>
void GetLastProtocolIndex() {
    Engine.LastProtocolIndex = GetLastIndex(OpenProtocolFile<Rec>());
}

template <class Rec>
std::optional<Rec> SelectProtocol() {
    RecordFile<Rec> file = OpenProtocolFile<Rec>();
    std::optional<Rec> chosen;
    while (!chosen && !Session.ExitRequested) {
        NewLine();
        Print(Colour::Prompt + (kIsBatch<Rec> ? "Protocol (?=List): " : "Protocol (?=list): "));
        const std::string key = InputProtocolKey();
        if (!kIsBatch<Rec> && key == std::string{kEnter}) break;
        if (kIsBatch<Rec> && key.empty()) continue;
        if (key == "?") {
            NewLine();
            ListProtocols(file);
            continue;
        }
        chosen = FindProtocolByKey(file, key);
        if (!chosen) PrintNotice("Invalid entry!");
    }
    file.Close();
    return chosen;
}

template void GetLastProtocolIndex<ProtocolRec>();
template void GetLastProtocolIndex<BatchProtocolRec>();
template std::optional<ProtocolRec> SelectProtocol();
template std::optional<BatchProtocolRec> SelectProtocol();

}  // namespace kvo
