#include "engine/limiting_date.h"

#include "engine/engine_state.h"
#include "platform/directory.h"
#include "runtime/host_files.h"
#include "runtime/session.h"

namespace kvo {
namespace {

std::string NewDateName() {
    return NodeFileName(Session.Status, "NEWDATE", ".DAT");
}

PackedDate ReadLastDate() {
    RecordFile<PackedDate> file(BbsFilePath(NodeFileName(Session.Status, "LDATE", ".DAT")), "LDATE.DAT");
    file.SetVerbs("read", "Read");
    const int user = Session.User.UserNumber;
    const PackedDate date = user < file.Count() ? file.Read(user) : Session.User.LastDate;
    file.Close();
    return date;
}

void WriteNewDate(const LimitingDateRec& choice) {
    ReplaceDataFile(BbsFilePath(NewDateName()), BytesOf(choice),
                    {.Name = NewDateName(), .CreateVerb = "access"});
}

}  // namespace

LimitingDate LoadLimitingDate() {
    LimitingDate limit;
    limit.Date = limit.Default = PackedDateToStr(ReadLastDate());
    if (const auto choice = ReadOptionalRecord<LimitingDateRec>(BbsFilePath(NewDateName()), NewDateName())) {
        const bool is_another_day = DateToDayNumber(choice->Date.View()) != DateToDayNumber(limit.Default);
        if (choice->UserNumber == Session.User.UserNumber && is_another_day) {
            limit.Date = choice->Date.View();
        } else {
            EraseFile(BbsFilePath(NewDateName()));
        }
    }
    Engine.LimitDayNumber = DateToDayNumber(limit.Date);
    return limit;
}

void SaveLimitingDate(const LimitingDate& loaded, const std::string& date) {
    if (date == loaded.Default) {
        EraseFile(BbsFilePath(NewDateName()));
    } else if (date != loaded.Date) {
        WriteNewDate({.UserNumber = Session.User.UserNumber, .Date = date});
    }
}

NewScanRec ReadNewScanSections() {
    return ReadRecord<NewScanRec>({BuildDataFilePath(Session.Status, "FZSCAN.DAT"), "FZSCAN.DAT"},
                                  Session.User.UserNumber);
}

}  // namespace kvo
