// A section's list of files: its .DIR file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/sections.h"
#include "runtime/record_file.h"

namespace kvo {

// Records count from 1, so this is what a search gives when nothing is left.
constexpr int64_t kNoRecord = 0;

class SectionDir {
public:
    // A list that does not exist is created, empty.
    explicit SectionDir(const FileSection& section);

    // Read ahead in large blocks. The reference lasts until the next read.
    const FileRec& ReadFileRec(int64_t index) { return file_.Read(index); }

    // The first record after `last` that passes the test.
    template <class Test>
    int64_t FindNext(int64_t last, Test test) {
        for (int64_t index = last + 1; index <= count_; ++index) {
            if (test(ReadFileRec(index))) return index;
        }
        return kNoRecord;
    }

    // Likewise for a padded mask. On the way, names in another form are padded in the file.
    int64_t FindNextMatchingFile(int64_t last, std::string_view mask);

    // The record of exactly that file: at `likely` if it is still there, else the first.
    int64_t FindFile(std::string_view name, int64_t likely = kNoRecord);

    // Only if the record still bears that name.
    void IncrementDownloadCount(int64_t index, std::string_view name);

    void Close();

private:
    template <class Change>
    void UpdateFileRec(int64_t index, std::string_view name, Change change);
    std::string PadName(int64_t index);

    std::string path_;
    RecordFile<FileRec> file_;
    int64_t count_;
    // Opened at the first change, and kept: finding a name in a large directory is slow.
    std::optional<RecordFile<FileRec>> writer_;
};

struct ListedFile {
    FileSection Section;
    int64_t Index;
    FileRec Rec;
};

bool IsFileVisible(const FileRec& file);
bool IsNewFile(const FileRec& file);

}  // namespace kvo
