// KVOLD copies every user's last date into LDATE<node>.DAT. It is run in the host's directory.
#include <cstdlib>

#include "platform/console.h"
#include "platform/drives.h"
#include "runtime/halt.h"
#include "runtime/host_files.h"
#include "runtime/text.h"

namespace kvo {
namespace {

// Joins the raw LastDate bytes of the user records in file order, so a date's place in the result
// tells whose it is. All of it is collected before the file is written.
void RunLdateBuilder() {
    const StatusRec status = ReadStatusRec(CurrentDirectory());
    const std::string name = NodeFileName(status, "LDATE", ".DAT");
    TellSysopLine("KVOLD.EXE - Builds " + Quoted(name) + " File");
    TellSysopLine();
    TellSysop("Creating file ... ");

    RecordFile<UserRec> users = OpenUserFile(status);
    std::string dates;
    // A partial record at the end is not read, only noted for the check below.
    const auto [whole_records, bytes_over] = std::div(users.Size(), int64_t{sizeof(UserRec)});
    for (int64_t user = 0; user < whole_records; ++user) dates += BytesOf(users.Read(user).LastDate);
    ReplaceDataFile(name, dates,
                    {.Name = "LDATE.DAT", .CreateVerb = "write", .NameAfterFailedWrite = "LsDATE.DAT"});
    // Comes last, so the dates of the whole records are written first.
    if (bytes_over != 0) Fatal("read", "USER.LST");
    users.Close();
    TellSysopLine("Done!");
}

}  // namespace
}  // namespace kvo

int main() {
    return kvo::RunWithExitProcedure(kvo::RunLdateBuilder);
}
