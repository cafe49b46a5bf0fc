/*
 * Runs the built COMMAND.COM as a separate process and checks its output, its exit code and what
 * it leaves on the scratch drive. The fixture adds two small shell programs, one that shows its
 * arguments and one that ends with a chosen exit code. Run passes a single line with /C, while the
 * tests of COM1, of closed streams and of the prompt start the process in their own way.
 */
#include <gmock/gmock.h>

#include "board/sample_files.h"
#include "harness/call.h"
#include "platform/program.h"

namespace kvo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Command : testing::Test, ScratchDrive {
    Command() {
        // Brackets show where arguments begin and end: "[a b]" is one and "[a][b]" are two.
        AddProgram("args", "printf '[%s]' \"$@\"");
        AddProgram("ends", "exit $1");
    }
    Outcome Run(const std::string& line) {
        return RunToEnd(*this, {BuiltFile("bin/COMMAND.COM"), "/C", line});
    }
};

TEST_F(Command, SzReachesTheCallerThroughCom1) {
    Write("files/a.zip", board::Noise(300000));
    // COM1 is descriptor 3 here, and the redirections in the command have to put it on the
    // standard input and output of sz.
    Variables["KVO_COM1"] = "fd:3";
    Call call({.Arguments = {BuiltFile("bin/COMMAND.COM"), "/C", "sz -b C:\\FILES\\A.ZIP <COM1 >COM1"},
               .Variables = Variables});
    EXPECT_EQ(call.Receive(Path("GOT")), 0);
    EXPECT_EQ(call.Finish(), 0);
    // A plain comparison, since EXPECT_EQ would print both files when they differ.
    EXPECT_TRUE(Read("GOT/a.zip") == Read("files/a.zip"));
}

TEST_F(Command, LinuxProgramsGetLinuxPathsAndNoShell) {
    // A path with a drive and a backslash is translated and takes the case found on disk, so
    // c:\DIR\FILE arrives as Dir/file. Quotes don't hold "x y" together, and what a shell or a
    // batch file would expand arrives as typed.
    Write("Dir/file", "");
    EXPECT_EQ(Run("ARGS c:\\DIR\\FILE C:\\DIR\\ a;b $HOME `id` \"x y\" %PATH% C:X").Output,
              '[' + Path("Dir/file").string() + "][" + Path("Dir/").string() +
                  "][a;b][$HOME][`id`][\"x][y\"][%PATH%][C:X]");
    // A batch file, unlike a Linux program, is given the DOS path unchanged.
    Write("SHOW.BAT", "@ECHO %0 %1");
    EXPECT_EQ(Run("show C:\\DIR\\FILE").Output, "show C:\\DIR\\FILE\r\n");
}

TEST_F(Command, RedirectsWhenItHasNoStreamsOfItsOwn) {
    Write("IN", "words");
    // The shell gets the interpreter as $0 and closes descriptors 0 and 1. Files opened next can
    // land on just those numbers, and the redirection has to cope with that.
    RunToEnd(*this, {"sh", "-c", "$0 /C 'cat <IN >OUT' <&- >&-", BuiltFile("bin/COMMAND.COM")});
    EXPECT_EQ(Read("OUT"), "words");
}

TEST_F(Command, BatchFilesBranchLoopAndCall) {
    // The loop calls SUB for "one" and "two" and ends when SHIFT leaves %1 empty. %%1 stores a
    // literal %1, which must not be expanded again when %WORD% is. The REM line must not create B,
    // which the EXIST line checks. After "ends 3", ERRORLEVEL 4 fails and 3 holds; LAST is started
    // without CALL, so control never comes back, and its EXIT keeps the 3.
    Write("MAIN.BAT",
          "@ ECHO OFF\r\n"
          "REM a > b\r\n"
          "SET Word=%%1\n"
          ":Again\n"
          "IF NOT \"%1\"==\"\" CALL SUB %1 %WORD%\n"
          "SHIFT\n"
          "IF NOT %1.==. goto again\n"
          "IF EXIST *.LOG IF NOT EXIST B ECHO logged\n"
          "IF EXIST DOS\\NUL ECHO.\n"
          "ends 3\n"
          "IF ERRORLEVEL 4 ECHO four\n"
          "IF ERRORLEVEL==3 LAST\n"
          "ECHO never\n");
    Write("SUB.BAT", "ECHO %1 %2>>SUB.LOG");
    Write("LAST.BAT", "ECHO chained\nEXIT\nECHO never");
    const Outcome outcome = Run("main one two");
    EXPECT_EQ(outcome.Output, "logged\r\n\r\nchained\r\n");
    EXPECT_EQ(outcome.Errors, "");
    EXPECT_EQ(outcome.ExitCode, 3);
    EXPECT_THAT(Lines("SUB.LOG"), ElementsAre("one %1", "two %1"));
}

TEST_F(Command, CopiesAndDeletes) {
    Write("TO/keep.txt", "old");
    Write("KEEP.TXT", "new");
    Write("GO.BAT", "@ECHO OFF\nCOPY DOS\\a???.* TO\nCOPY KEEP.TXT C:\\TO\nDEL *.TXT\nCD TO\nargs ran");
    EXPECT_THAT(Run("GO").Output, testing::EndsWith("[ran]"));
    EXPECT_EQ(Read("TO/keep.txt"), "new");
    EXPECT_TRUE(IsExecutable(Path("TO/args")));
    EXPECT_FALSE(Has("KEEP.TXT"));
}

TEST_F(Command, FailuresSayWhyAndChangeNothing) {
    Write("OUT", "kept");
    // The code 0 from ends comes first, so the 1 expected below must stem from the missing label.
    // DEL would show in the snapshot if the batch file went on after that.
    Write("LOST.BAT", "@ends 0\n@GOTO NOWHERE\n@DEL OUT");
    // The error has to end every level at once, or each second CALL would start the descent again.
    Write("DEEP.BAT", "@CALL DEEP\n@CALL DEEP");
    AddProgram("dies", "kill -9 $$");
    // Taken after all the setup, so that any difference at the end comes from the commands. OUT
    // must still hold its text even where a failing line redirects to it.
    const auto before = Snapshot();
    for (const auto& [line, exit_code, error] : std::vector<std::tuple<std::string, int, std::string>>{
             {"nosuch >OUT", kNotStarted, "Bad command or file name"},
             {"args >OUT <MISSING", kNotStarted, "File not found - MISSING"},
             {"args >NODIR\\OUT", kNotStarted, "Path not found"},
             {"args >COM1", kNotStarted, "COM1"},
             {"args Q:\\X", kNotStarted, "Path not found"},
             {"dies", kKilledBySignal, "signal"},
             {"LOST", 1, "Label not found"},
             {"DEEP", 1, "too deeply"},
             {"Q:", 1, "Invalid directory"},
             {"CD NODIR", 1, "Invalid directory"},
             {"COPY OUT out", 1, "onto itself"},
             {"COPY NONE OUT", 1, "File not found"},
             {"COPY *.BAT OUT", 1, "Invalid directory"},
             {"ends 128", 128, ""},
         }) {
        const Outcome outcome = Run(line);
        EXPECT_EQ(outcome.ExitCode, exit_code) << line;
        EXPECT_THAT(outcome.Errors, HasSubstr(error)) << line;
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Command, PromptsUntilExitOrTheEndOfInput) {
    const std::string interpreter = BuiltFile("bin/COMMAND.COM");
    // Each prompt starts with a newline. "exit" stops the reading, so "args no" is never run.
    EXPECT_EQ(RunToEnd(*this, {interpreter}, "cd dos\nexit\nargs no\n").Output, "\nC:\\>\nC:\\DOS>");
    // Here the interpreter starts a second one. The last line of input has no newline and still
    // runs, and the end of input then closes the session after one more prompt.
    EXPECT_EQ(RunToEnd(*this, {interpreter, "/C", "COMMAND.COM"}, "args yes").Output, "\nC:\\>[yes]\nC:\\>");
}

}  // namespace
}  // namespace kvo::test
