// KVOLD copies every user's last date into LDATE<node>.DAT. It is run in the host's directory.
#include "platform/console.h"
#include "platform/drives.h"
#include "runtime/halt.h"
#include "runtime/host_files.h"
#include "runtime/text.h"

namespace kvo {
namespace {

void RunLdateBuilder() {
    const StatusRec status = ReadStatusRec(CurrentDirectory());
    const std::string name = NodeFileName(status, "LDATE", ".DAT");
    TellSysopLine("KVOLD.EXE - Builds " + Quoted(name) + " File");
    TellSysopLine();
    TellSysop("Creating file ... ");

    RecordFile<UserRec> users = OpenUserFile(status);
    std::string dates;
    // Counting bytes, so that a last record that is cut short is read, and reported.
    const int64_t size = users.Size();
    for (int64_t user = 0; user * int64_t{sizeof(UserRec)} < size; ++user) {
        dates += BytesOf(users.Read(user).LastDate);
    }
    ReplaceDataFile(name, dates,
                    {.Name = "LDATE.DAT", .CreateVerb = "write", .NameAfterFailedWrite = "LsDATE.DAT"});
    users.Close();
    TellSysopLine("Done!");
}

}  // namespace
}  // namespace kvo

int main() {
    return kvo::RunWithExitProcedure(kvo::RunLdateBuilder);
}
