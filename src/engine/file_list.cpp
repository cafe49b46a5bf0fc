#include "engine/file_list.h"

#include "engine/engine_state.h"
#include "engine/file_names.h"
#include "platform/dos_error.h"
#include "runtime/halt.h"
#include "runtime/session.h"

namespace kvo {
namespace {

std::string DirFilePath(const FileSection& section) {
    const std::string name = section.DirName.Text() + ".DIR";
    switch (name.front()) {
        case '@': return Session.Status.MainDataDir.Text() + name.substr(1);
        case '+': return Session.Status.PlusDir.Text() + name.substr(1);
        case '`': return Session.Status.AltDataDir.Text() + name.substr(1);
        default: return section.FilePath.Text() + name;
    }
}

void CreateDirFile(const std::string& path) {
    std::optional<File> file;
    try {
        file.emplace(path, OpenMode::CreateNew);
    } catch (const DosError& error) {
        // Another node has been quicker.
        if (error.Code() == DosErrorCode::FileExists) return;
        Fatal("create", path);
    }
    const RegionLock lock(*file, 0, sizeof(FileRec));
    if (!Succeeds([&] { file->Write(BytesOf(FileRec{})); })) Fatal("write", path);
}

bool LooksSound(const FileRec& file) {
    return IsPlainFileName(file.Name.View()) && file.Name.IsSound() && file.Description.IsSound() &&
           file.Uploader.IsSound() && file.DateText.IsSound();
}

RecordFile<FileRec> OpenSectionDir(const std::string& path) {
    try {
        return {File(path, OpenMode::Read), path};
    } catch (const DosError& error) {
        if (!error.IsAbsence()) Fatal("access", path);
    }
    CreateDirFile(path);
    return {path, path};
}

}  // namespace

SectionDir::SectionDir(const FileSection& section)
    : path_(DirFilePath(section)), file_(OpenSectionDir(path_)), count_(file_.Count() - 1) {}

// The host may have sorted or shortened the list since the record was read.
template <class Change>
void SectionDir::UpdateFileRec(int64_t index, std::string_view name, Change change) {
    if (index <= kNoRecord) return;
    if (!writer_) writer_.emplace(path_, path_, OpenMode::Update);
    if (index >= writer_->Count()) return;
    writer_->Update(index, [&](FileRec& record) {
        if (IsSameName(record.Name.View(), name)) change(record);
    });
}

std::string SectionDir::PadName(int64_t index) {
    const FileRec& file = ReadFileRec(index);
    const std::string name = file.Name.Text();
    std::string padded = NormalizeFileMask(name);
    // A.TAR.GZ would lose its end, and a garbled record may be the remains of something else.
    if (IsSameName(name, padded) && LooksSound(file)) {
        UpdateFileRec(index, name, [&](FileRec& record) { record.Name = padded; });
        file_.ForgetReadAhead();
    }
    return padded;
}

int64_t SectionDir::FindNextMatchingFile(int64_t last, std::string_view mask) {
    for (int64_t index = last + 1; index <= count_; ++index) {
        const std::string_view name = ReadFileRec(index).Name.View();
        if (HasPaddedDot(name) ? MatchFileMask(mask, name) : MatchFileMask(mask, PadName(index))) {
            return index;
        }
    }
    return kNoRecord;
}

int64_t SectionDir::FindFile(std::string_view name, int64_t likely) {
    const auto bears_name = [&](int64_t index) { return IsSameName(ReadFileRec(index).Name.View(), name); };
    if (likely > kNoRecord && likely <= count_ && bears_name(likely)) return likely;
    const std::string mask = NormalizeFileMask(name);
    int64_t index = kNoRecord;
    do {
        index = FindNextMatchingFile(index, mask);
    } while (index != kNoRecord && !bears_name(index));
    return index;
}

void SectionDir::IncrementDownloadCount(int64_t index, std::string_view name) {
    UpdateFileRec(index, name, [](FileRec& record) { AddToCounter(record.TimesDownloaded, 1); });
}

void SectionDir::Close() {
    if (writer_) writer_->Close();
    file_.Close();
}

bool IsFileVisible(const FileRec& file) {
    return !file.FileFlags.Has(FileFlag::NotValidated) ||
           Session.User.FileLevel >= Session.Status.SeeUnvalidatedLevel;
}

bool IsNewFile(const FileRec& file) {
    // A host that cannot count past 1999 stores day 0 beside the right text.
    const DayNumber day =
        file.DateNumber != 0 ? DayNumber{file.DateNumber} : DateToDayNumber(file.DateText.View());
    return day >= Engine.LimitDayNumber;
}

}  // namespace kvo
