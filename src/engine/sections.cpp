#include "engine/sections.h"

#include "engine/engine_state.h"
#include "engine/line_editor.h"
#include "platform/directory.h"
#include "runtime/host_files.h"
#include "runtime/output.h"
#include "runtime/session.h"

namespace kvo {
namespace {

constexpr const char* kSectionFile = "FBOARDS.DAT";
constexpr char kEveryGroup = '@';

std::string SectionFilePath() {
    return BuildDataFilePath(Session.Status, kSectionFile);
}

bool AskPassword(const FileSection& section) {
    PrintNotice("Entering file section: " + section.Name.Text());
    Print(Colour::Prompt + "Password: ");
    const std::string typed =
        InputLine(decltype(section.Password)::kCapacity, {.UpperCase = true, .Secret = true});
    if (typed == section.Password.View()) return true;
    PrintNotice(Colour::Question + "Wrong.");
    return false;
}

bool SomeSectionNames(std::string_view directory, auto path_field) {
    auto file = File::TryOpen(SectionFilePath(), OpenMode::Read);
    if (!file) return false;
    RecordFile<FileSectionRec> sections(*std::move(file), kSectionFile);
    for (int64_t number = 0, count = sections.Count(); number < count; ++number) {
        const auto& path = sections.Read(number).*path_field;
        if (!path.Empty() && IsSameFile(path.View(), directory)) return true;
    }
    return false;
}

}  // namespace

void GetLastSectionIndex() {
    Engine.LastSectionIndex = GetLastIndex<FileSectionRec>({SectionFilePath(), kSectionFile});
}

std::optional<FileSection> ReadSectionRec(int64_t number) {
    if (number < 0 || number > Engine.LastSectionIndex) return std::nullopt;
    return FileSection{ReadRecord<FileSectionRec>({SectionFilePath(), kSectionFile}, number), number};
}

bool IsFreeSection(int64_t number) {
    const auto section = ReadSectionRec(number);
    return !section || section->IsFree();
}

bool CanAccessSection(const FileSection& section) {
    const bool in_group =
        section.GroupLetter == kEveryGroup || Session.User.GroupLetters.Has(section.GroupLetter);
    return in_group && Session.User.FileLevel >= section.MinFileLevel;
}

bool NeedsPassword(const FileSection& section) {
    return !section.Password.Empty() && Session.User.SecurityLevel < Session.Status.NoPasswordLevel;
}

bool EnterFileSection(const FileSection& section) {
    return CanAccessSection(section) && (!NeedsPassword(section) || AskPassword(section));
}

bool IsSectionDirectory(std::string_view directory) {
    return SomeSectionNames(directory, &FileSectionRec::FilePath);
}

bool IsUploadDirectory(std::string_view directory) {
    return SomeSectionNames(directory, &FileSectionRec::UploadPath);
}

}  // namespace kvo
