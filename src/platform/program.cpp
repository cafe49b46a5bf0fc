#include "platform/program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/offspring.h"
#include "platform/signals.h"

namespace kvo {
namespace {

constexpr std::chrono::seconds kTimeToTidyUp{1};

// The first directory, and then those of PATH.
std::vector<std::string> BeforePath(std::string first) {
    std::vector<std::string> directories = SplitNames(GetEnvironment("PATH").value_or(""), ":");
    directories.insert(directories.begin(), std::move(first));
    return directories;
}

std::optional<std::string> FindFileAlong(const std::vector<std::string>& directories, std::string_view name) {
    for (const std::string& directory : directories) {
        if (auto found = FindFileIn(directory, name)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> FindInterpreter() {
    if (auto named = GetEnvironment("COMSPEC")) {
        if (!IsExecutable(*named)) Succeeds([&] { named = ToHostPath(*named); });
        return named;
    }
    // Not the current directory: that may be the work directory, full of what callers uploaded.
    const std::string own = OwnHostPath();
    return FindFileAlong(BeforePath(own.substr(0, own.rfind('/'))), kInterpreterName);
}

void Redirect(int standard, const File* file) {
    if (file == nullptr) return;
    dup2(file->Handle(), standard);
    fcntl(standard, F_SETFD, 0);  // the file may have had that number already, and be marked to close
}

// SIGXFSZ is held back, or a program would die of writing a word to a log that is larger already.
void LimitFileSize(rlim_t largest) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(largest, limit.rlim_cur);
    setrlimit(RLIMIT_FSIZE, &limit);
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGXFSZ);
    sigprocmask(SIG_BLOCK, &held, nullptr);
}

// Unlike a session of its own, this leaves a program within reach of the sysop's Ctrl-C.
void GiveUpTerminal() {
    const Descriptor terminal(open("/dev/tty", O_RDONLY | O_NONBLOCK));
    if (terminal) ioctl(terminal.Number(), TIOCNOTTY);
}

[[noreturn]] void BecomeProgram(const std::vector<char*>& argv, Streams streams, const Limits& limits) {
    Redirect(STDIN_FILENO, streams.Input);
    Redirect(STDOUT_FILENO, streams.Output);
    if (limits.LargestFile) LimitFileSize(*limits.LargestFile);
    if (!limits.MayOpenTerminal) GiveUpTerminal();
    execv(argv[0], argv.data());
    _exit(kNotStarted);
}

std::optional<pid_t> Spawn(std::vector<std::string>& words, Streams streams, const Limits& limits) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The pipe closes as the program starts. A signal sent sooner would be lost on our own handler.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
    const Descriptor started(ends[0]);
    const pid_t process = fork();
    if (process == 0) BecomeProgram(argv, streams, limits);
    close(ends[1]);
    while (AwaitEvents(started.Number(), POLLIN, kLongestSleep) == 0) {
    }
    if (process < 0) return std::nullopt;
    return process;
}

// It stays to be waited for.
bool HasEnded(pid_t process) {
    siginfo_t end{};
    return waitid(P_PID, process, &end, WEXITED | WNOHANG | WNOWAIT) != 0 || end.si_pid != 0;
}

// False when we gave up first. The program's end cuts the sleep short.
bool AwaitEnd(pid_t process, const std::function<bool()>& give_up) {
    const Descriptor end(static_cast<int>(syscall(SYS_pidfd_open, process, 0)));
    while (!HasEnded(process)) {
        if (give_up()) return false;
        AwaitEvents(end.Number(), POLLIN, kLongestSleep);
    }
    return true;
}

void Stop(pid_t process) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeToTidyUp;
    const auto time_is_up = [&] { return std::chrono::steady_clock::now() >= deadline; };
    kill(process, SIGTERM);
    if (!AwaitEnd(process, time_is_up)) kill(process, SIGKILL);
}

int AwaitExitCode(pid_t process) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(process, &status, 0);
    } while (ended < 0 && errno == EINTR);
    SetOutsideProgram(0);
    // Ctrl-C was the program's to take. If it died of it, a batch file around it ends too.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) std::raise(SIGINT);
    if (ended < 0 || !WIFEXITED(status)) return kKilledBySignal;
    // A program may catch the signal that we passed on, and leave with a code of its own.
    return WEXITSTATUS(status) != 0 && StopSignalled() ? kKilledBySignal : WEXITSTATUS(status);
}

}  // namespace

int RunProgram(const std::string& host_path, std::vector<std::string> arguments, Streams streams,
               const Limits& limits) {
    std::optional<Offspring> offspring;
    if (limits.MustStop) offspring.emplace();
    arguments.insert(arguments.begin(), host_path);
    const auto process = Spawn(arguments, streams, limits);
    if (!process) return kNotStarted;

    SetOutsideProgram(*process);
    if (!offspring || AwaitEnd(*process, limits.MustStop)) return AwaitExitCode(*process);
    Stop(*process);
    AwaitExitCode(*process);
    offspring->Kill();
    return kKilledBySignal;
}

int RunCommandLine(std::string_view line, Streams streams, const Limits& limits) {
    const auto interpreter = FindInterpreter();
    return interpreter ? RunProgram(*interpreter, {"/C", std::string(line)}, streams, limits) : kNotStarted;
}

std::vector<std::string> SearchDirectories() {
    return BeforePath(".");
}

std::optional<std::string> FindFileIn(const std::string& host_directory, std::string_view name) {
    std::string path = host_directory + '/' + MatchName(host_directory, name);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;
    return path;
}

std::optional<std::string> SearchPath(std::string_view name) {
    return FindFileAlong(SearchDirectories(), name);
}

bool IsExecutable(const std::string& host_path) {
    return access(host_path.c_str(), X_OK) == 0;
}

std::string OwnHostPath() {
    std::array<char, PATH_MAX> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    return {path.data(), static_cast<size_t>(std::max<ssize_t>(length, 0))};
}

}  // namespace kvo
