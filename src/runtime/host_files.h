// Where the host BBS keeps its files, and the three records that every door reads from them.
#pragma once

#include <string>
#include <string_view>

#include "runtime/host_records.h"
#include "runtime/record_file.h"

namespace kvo {

// True when any directory entry has the name, whose blanks are dropped first.
bool FileExists(std::string_view name);

// In the main data directory, or in the second one when that is in use and the first lacks it.
std::string BuildDataFilePath(const StatusRec& status, std::string_view name);

RecordFile<StatusRec> OpenStatusFile(std::string_view bbs_path, OpenMode mode = OpenMode::Read);
RecordFile<UserRec> OpenUserFile(const StatusRec& status, OpenMode mode = OpenMode::Read);

StatusRec ReadStatusRec(std::string_view bbs_path);
UserRec ReadUserRec(const StatusRec& status, int index);
ModemRec ReadModemRec(const StatusRec& status);

// "BATCH" and ".TMP" give "BATCH3.TMP" on node 3.
std::string NodeFileName(const StatusRec& status, std::string_view stem, std::string_view extension);

}  // namespace kvo
