/*
 * Builds the board that a door runs against, in memory first and then on disk. The Add methods and
 * Enqueue change the sections and the queue, and LayOut writes everything out once, so changes
 * made after it stay in memory. QueuedNames goes the other way and reads the queue file as it now
 * stands on the drive.
 */
#include "harness/test_board.h"

#include "board/sample_files.h"
#include "runtime/text.h"
#include "tools/install_files.h"

namespace kvo::test {

board::BoardSection& TestBoard::AddMainSection() {
    board::BoardSection& section = AddSection("Main", "MAIN");
    const std::string archive =
        board::ZipArchive({{"file_id.diz", "Alpha inside\r\n"}, {"A.DAT", board::Noise(20000)}});
    section.AddFile("ALPHA.ZIP", "The first file", archive).Rec.PointCost = 5;
    section.AddFile("BETA.TXT", "Some words", "one\r\ntwo\r\n");
    section.AddFile("GAMMA.ZIP", "The third file", board::ZipArchive({{"G.DAT", board::Noise(3000, 2)}}));
    return section;
}

board::BoardSection& TestBoard::AddNumberedSection(const std::string& name, int files) {
    board::BoardSection& section = AddSection(name, UpperCase(name));
    for (int number = 0; number < files; ++number) {
        // Adding 1000 and dropping the first digit pads with zeros: 7 becomes 1007 and then "007".
        // Names stay distinct up to 1000 files.
        section.AddFile("FILE" + FormatLongInt(1000 + number).substr(1) + ".ZIP", name, "x");
    }
    return section;
}

BatchQueueEntry& TestBoard::Enqueue(int section, int index) {
    // Both at() calls throw on a wrong number before the queue has been touched.
    const board::BoardFile& file = Sections.at(section).Files.at(index);
    // Keeps the total in step with the 10.0 that the new entry gets as its Time.
    Queue.TotalTime = Queue.TotalTime + 10;
    return Queue.Entries.at(Queue.Count++) = {.Section = section,
                                              .Dir = Sections[section].Rec.FilePath.View(),
                                              .Name = file.Rec.Name.View(),
                                              .PointCost = file.Rec.PointCost,
                                              .Size = static_cast<int32_t>(file.Content.value_or("").size()),
                                              .Time = 10.0};
}

void TestBoard::LayOut() {
    // This batch file is written last, so finding it means that the whole layout is there.
    if (Has("BBS/DOOR/DIZEXT.BAT")) return;
    Board::Write(Path());
    Write("BBS/DOOR.SYS", board::DoorSysText(Drop));
    // Two dates back to back, that of user record 0 first and the caller's second.
    Write("BBS/LDATE1.DAT", std::string(BytesOf(Users[0].LastDate)).append(BytesOf(Caller().LastDate)));
    if (Queue.Count > 0) Write(kQueueFile, BytesOf(Queue));
    // The doors share one directory here, which saves ten of them.
    for (const Module& module : kModules) Write("BBS/DOOR/" + std::string(module.Name) + ".CFG", Config);
    Write("BBS/DOOR/DIZEXT.BAT", ExtractorBatchText());
}

std::vector<std::string> TestBoard::QueuedNames() const {
    std::vector<std::string> names;
    const auto queue = Stored<BatchQueueRec>(kQueueFile);
    // Without its spaces a name padded like "DIRSRT3 .ZIP" can be compared as "DIRSRT3.ZIP".
    for (const BatchQueueEntry& entry : queue.InUse()) names.push_back(RemoveSpaces(entry.Name.View()));
    return names;
}

}  // namespace kvo::test
