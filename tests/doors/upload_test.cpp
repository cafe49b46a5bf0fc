// An upload is only data.
#include <gmock/gmock.h>

#include "board/sample_files.h"
#include "harness/call.h"
#include "runtime/text.h"

namespace kvo::test {
namespace {

using testing::HasSubstr;

constexpr std::string_view kNoFileId = "ALPHA.ZIP does not contain a File_id.Diz.";

struct Upload : testing::Test, TestBoard {
    Upload() { AddMainSection(); }

    // It runs in the work directory.
    void UseExtractor(const std::string& script) const { AddProgram("pkunzip", script); }
    // emplace ends an earlier call before it starts the next, so a test can list repeatedly.
    // References returned before that are no longer valid.
    Call& List() { return call.emplace(*this, "KVOLTD").Answer("mask: ", "\r").Expect(kPagePrompt); }
    Call& AskForFileId() { return List().Type("F0\r"); }
    // The shell opens the console by name, which makes it the door's controlling terminal.
    Call& AskAtTheSysopsTerminal() {
        Launch launch = DoorLaunch(*this, "KVOLTD");
        // The words after the script become $0 and "$@", so the shell replaces itself with the
        // door and its arguments.
        launch.Arguments.insert(launch.Arguments.begin(), {"sh", "-c", R"(: </dev/stdin; exec "$0" "$@")"});
        return call.emplace(launch).Answer("mask: ", "\r").Answer(kPagePrompt, "F0\r");
    }

    std::optional<Call> call;
};

TEST_F(Upload, CannotShowTheBoardsSecretsAsTheSysopsOwnTextsCan) {
    Status.InfoV = "SECRET";
    Caller().Alias = "x\023V";
    Config = "HELLO_STRING Hello \023V";
    // Control byte and letter form a code. In an uploaded text V yields nothing and B the board's
    // name; R gives the caller's alias, whose own V code is not expanded in turn.
    const std::string text = "[\023V\023V\023B|\025R]\r\n";
    auto& files = Sections[0].Files;
    files[0].Content = board::ZipArchive({{"FILE_ID.DIZ", text}});
    files[1].Content = text + Repeat("more\r\n", 30);
    files[1].Rec.Uploader = "<\023v>";
    files[2].Rec.Name = "G\023V     .ZIP";
    Enqueue(0, 2);

    Call(*this, "KVOBLD").Expect("1 :G     .ZIP");
    AskForFileId().Expect("[The Sample Board|x]").Answer("[PAUSE]", " ");
    call->Answer(kPagePrompt, "D2 1\r").Expect("File name   :G.ZIP").Answer("to quit: ", "\r");
    call->Expect("Uploaded by :<>")
        .Answer("(?=list): ", "A")
        .Expect("[The Sample Board|x]")
        .Expect("[PAUSE]");
    // This check has to precede the hot key, since the sysop's own greeting does send the secret.
    EXPECT_FALSE(call->WasSent("SECRET"));
    call->SysopTypes(kCtrlF10).Expect("Hello SECRET");
}

TEST_F(Upload, CannotPutAQuestionToTheSysop) {
    // The first read tries standard input, the second the controlling terminal. If either waited
    // for the sysop, the expected message would not come.
    UseExtractor("read password; read password </dev/tty");
    AskAtTheSysopsTerminal().Expect(kNoFileId);
}

TEST_F(Upload, IsGivenUpAtTheSysopsCtrlC) {
    UseExtractor("echo working; exec sleep 100");
    AskAtTheSysopsTerminal().SysopSees("working").SysopTypes("\3").Expect(kNoFileId);
}

TEST_F(Upload, CannotFillTheDisk) {
    Sections[0].Files[0].Content = std::nullopt;
    LayOut();
    for (const auto& [spelling, lines] : {std::pair{"File_Id.Diz", 100000}, {"FILE_ID.DIZ", 200000}}) {
        // Lines of 72 bytes give 7.2 and 14.4 million bytes, so the first description fits under
        // the 8,000,000 allowed and the second must be cut off. Their names differ just in case.
        Write(spelling, Repeat(std::string(70, 'x') + "\r\n", lines));
        ASSERT_EQ(RunToEnd(*this, {"zip", "FILES/MAIN/ALPHA.ZIP", spelling}).ExitCode, 0);
    }
    Write("BBS/POSTDL.BAT", "COPY C:\\FILE_ID.DIZ C:\\COPY");

    AskForFileId().Expect("[PAUSE]");
    uintmax_t on_disk = 0;
    for (const auto& file : fs::directory_iterator(Path("BBS/WORK"))) on_disk += file.file_size();
    EXPECT_LE(on_disk, 8'000'000);
    // The limit is the extractor's alone.
    call->Type("  ").Answer("[PAUSE]", " ").Answer(kPagePrompt, "D1\r").Answer("(?=list): ", "A");
    call->Expect(kPagePrompt);
    EXPECT_TRUE(Has("COPY"));
}

TEST_F(Upload, IsStillDescribedWhenTheExtractorReportsToALargeLog) {
    Write("LOG", "");
    // The log already exceeds the 8,000,000 bytes of the test above, so a plain limit on file size
    // would stop the extractor's first line of output.
    fs::resize_file(Path("LOG"), 9'000'000);
    Write("DOS/PKUNZIP.BAT", "unzip -j -C %1 %2 >>C:\\LOG");
    AskForFileId().Expect("Alpha inside");
}

// The door is held at the moment when it opens the file, and another node puts a link there.
TEST_F(Upload, CannotBeSwappedForALinkAtTheLastMoment) {
    const fs::path file_id = Path("BBS/WORK/FILE_ID.DIZ");
    Write("SECRET", "the secret");
    UseExtractor("echo harmless >FILE_ID.DIZ");
    Launch launch = Traced(DoorLaunch(*this, "KVOLTD"), "inject=openat:delay_enter=1s");
    // Inserted after the tracer's own name, -P confines the delay to calls on this one file.
    launch.Arguments.insert(launch.Arguments.begin() + 1, {"-P", file_id});
    call.emplace(launch).Answer("mask: ", "\r").Answer(kPagePrompt, "F0\r");
    // The trace shows the call once it has been entered, which leaves the one-second delay for the
    // exchange.
    call->Until([&] { return Read("BBS/DOOR/TRACE").find("openat(") != std::string::npos; });
    fs::create_symlink(Path("SECRET"), Path("LINK"));
    // rename replaces the file in one step, so the name is there throughout.
    fs::rename(Path("LINK"), file_id);
    call->Until([&] { return call->WasSent(kNoFileId) || call->WasSent("[PAUSE]"); });
    EXPECT_FALSE(call->WasSent("the secret"));
}

TEST_F(Upload, IsNotDescribedByAPipeOrAHardLink) {
    Write("SECRET", "the secret");
    // Opening a pipe without a writer would hang the door. A hard link is an ordinary file to look
    // at, and opening it would give the secret's text.
    for (const char* script : {"mkfifo FILE_ID.DIZ", "ln $KVO_DRIVE_C/SECRET FILE_ID.DIZ"}) {
        UseExtractor(script);
        AskForFileId().Expect(kNoFileId);
    }
}

TEST_F(Upload, IsNotRunWhereTheWorkDirectoryIsASections) {
    Sections[0].Rec.UploadPath = "C:\\FILES\\NEW\\";
    for (const std::string directory : {"MAIN", "NEW"}) {
        Status.WorkDir = "C:\\FILES\\" + directory + '\\';
        // WorkDir changes on each pass and has to reach the disk before the next door starts.
        // First it is the section's directory, then its upload path; in neither may the batch file
        // there run.
        Board::Write(Path());
        Write("FILES/" + directory + "/PKUNZIP.BAT", "ECHO x>C:\\RAN");
        AskForFileId().Expect(kNoFileId).Answer(kPagePrompt, "Q").Finish();
        EXPECT_FALSE(Has("RAN"));
        EXPECT_THAT(call->Errors, HasSubstr("is a section's directory"));
    }
}

}  // namespace
}  // namespace kvo::test
