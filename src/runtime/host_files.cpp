/*
 * Finds the host's files and reads records from them. The status record must be read first, from
 * the BBS path itself, since its directories, record index and node number lead to the user file,
 * the modem record and the names of the node's files.
 */
#include "runtime/host_files.h"

#include "platform/directory.h"
#include "runtime/text.h"

namespace kvo {

bool FileExists(std::string_view name) {
    return !FindEntries(RemoveSpaces(name)).empty();
}

std::string BuildDataFilePath(const StatusRec& status, std::string_view name) {
    const std::string in_main = status.MainDataDir.Text().append(name);
    // The disk is searched only when the second directory is in use. A name found in neither place
    // also gets the second path.
    return status.UseAltDataDir && !FileExists(in_main) ? status.AltDataDir.Text().append(name) : in_main;
}

RecordFile<StatusRec> OpenStatusFile(std::string_view bbs_path, OpenMode mode) {
    return {std::string(bbs_path) + "\\STATUS.DAT", "STATUS.DAT", mode};
}

RecordFile<UserRec> OpenUserFile(const StatusRec& status, OpenMode mode) {
    return {BuildDataFilePath(status, "USER.LST"), "USER.LST", mode};
}

StatusRec ReadStatusRec(std::string_view bbs_path) {
    return ReadRecord(OpenStatusFile(bbs_path), 0);
}

UserRec ReadUserRec(const StatusRec& status, int index) {
    return ReadRecord(OpenUserFile(status), index);
}

ModemRec ReadModemRec(const StatusRec& status) {
    return ReadRecord<ModemRec>({BuildDataFilePath(status, "MODEM.DAT"), "MODEM.DAT"},
                                status.ModemRecordIndex);
}

std::string NodeFileName(const StatusRec& status, std::string_view stem, std::string_view extension) {
    return std::string(stem).append(FormatLongInt(status.NodeNumber)).append(extension);
}

}  // namespace kvo
