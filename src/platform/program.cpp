#include "platform/program.h"

#include <poll.h>
#include <spawn.h>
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

// The programs that are started while this lives inherit it. SIGXFSZ is held back, or a program would
// die of writing a word to a log that is larger already.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t largest) {
        getrlimit(RLIMIT_FSIZE, &found_limit_);
        const rlimit limit{.rlim_cur = std::min(largest, found_limit_.rlim_cur),
                           .rlim_max = found_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGXFSZ);
        sigprocmask(SIG_BLOCK, &held, &found_mask_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &found_limit_);
        sigprocmask(SIG_SETMASK, &found_mask_, nullptr);
    }

private:
    rlimit found_limit_{};
    sigset_t found_mask_{};
};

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

std::optional<pid_t> Spawn(std::vector<std::string>& words, Streams streams) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const auto redirect = [&](const File* file, int standard) {
        if (file != nullptr) posix_spawn_file_actions_adddup2(&actions, file->Handle(), standard);
    };
    redirect(streams.Input, STDIN_FILENO);
    redirect(streams.Output, STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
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
    std::optional<FileSizeLimit> size_limit;
    std::optional<Offspring> offspring;
    if (limits.LargestFile) size_limit.emplace(*limits.LargestFile);
    if (limits.MustStop) offspring.emplace();
    arguments.insert(arguments.begin(), host_path);
    const auto process = Spawn(arguments, streams);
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
