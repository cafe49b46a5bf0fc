/*
 * Starts programs with chosen descriptors, follows them to their end and makes the socket and
 * terminal pairs that connect them to a test. A Process leads a session of its own, which lets its
 * destructor kill the whole group. Result is the one place that collects the exit status while the
 * program is in use; Wait and the destructor rely on what it stored.
 */
#include "harness/process.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/file.h"

namespace kvo::test {
namespace {

// Above every number that a program is to have, so that placing one does not close another.
constexpr int kParkingPlace = 200;

// Leaves a null pointer at the end, as argv and envp require. The pointers lead into the words,
// which must stay alive and unchanged while they are used.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers(words.size() + 1);
    std::ranges::transform(words, pointers.begin(), [](std::string& word) { return word.data(); });
    return pointers;
}

// Unlike a pipe, this does not block a writer when nobody reads, so RunToEnd can wait first and
// read afterwards.
File MemoryFile(std::string_view content = {}) {
    File file{Descriptor(memfd_create("stream", MFD_CLOEXEC))};
    file.WriteAt(0, content);
    return file;
}

std::string ContentOf(File& file) {
    std::string content(file.Size(), '\0');
    file.ReadAt(0, content);
    return content;
}

}  // namespace

Link SocketPair() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) ThrowLastError();
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

Link TcpPair() {
    const Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    Descriptor near(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&loopback);
    socklen_t size = sizeof loopback;
    // Left to itself the buffer grows to megabytes, which a door takes long to fill.
    const int buffer = 16384;
    // Set on the listener before it listens, as an accepted socket takes over its buffer size.
    setsockopt(listener.Number(), SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    // The order matters: bind to port 0 picks a free port, getsockname writes it into loopback,
    // and connect goes there. The backlog completes the connection before accept4 is called.
    if (bind(listener.Number(), address, size) != 0 || listen(listener.Number(), 1) != 0 ||
        getsockname(listener.Number(), address, &size) != 0 || connect(near.Number(), address, size) != 0) {
        ThrowLastError();
    }
    return {std::move(near), Descriptor(accept4(listener.Number(), nullptr, nullptr, SOCK_CLOEXEC))};
}

Link PseudoTerminal(int columns, int rows) {
    const winsize size{.ws_row = static_cast<uint16_t>(rows), .ws_col = static_cast<uint16_t>(columns)};
    int near = -1;
    int far = -1;
    if (openpty(&near, &far, nullptr, nullptr, &size) != 0) ThrowLastError();
    // openpty has no flag for this. Without it, programs started later would inherit both ends.
    for (const int end : {near, far}) fcntl(end, F_SETFD, FD_CLOEXEC);
    return {Descriptor(near), Descriptor(far)};
}

std::optional<std::string> ReadAvailable(const Descriptor& source) {
    if (!source) return std::nullopt;
    if (AwaitEvents(source.Number(), POLLIN, {}) == 0) return "";
    std::string bytes(65536, '\0');
    const ssize_t count = read(source.Number(), bytes.data(), bytes.size());
    // Zero is the end of the stream. An error counts as closed too, such as the EIO of a terminal
    // whose other side has gone.
    if (count <= 0) return std::nullopt;
    return bytes.substr(0, count);
}

Process::Process(const Launch& launch) {
    // A test may write to a program that has just gone.
    std::signal(SIGPIPE, [](int) {});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, launch.Directory.c_str());
    // Descriptors are parked first because a number may be both source and target. With {3, 4} and
    // {4, 3}, a direct dup2 onto 3 would destroy the source for 4; here they go to 203 and 204 and
    // then into place.
    for (const auto& [number, ours] : launch.Descriptors) {
        posix_spawn_file_actions_adddup2(&actions, ours, kParkingPlace + number);
    }
    // Comes after the parking, which has already saved sources numbered 0 to 2, and before the
    // placing, which replaces those that the launch sets.
    for (const int standard : {0, 1, 2}) {
        posix_spawn_file_actions_addopen(&actions, standard, "/dev/null", O_RDWR, 0);
    }
    for (const auto& [number, ours] : launch.Descriptors) {
        posix_spawn_file_actions_adddup2(&actions, kParkingPlace + number, number);
        // A parked copy left open would keep the link alive after the program had closed its own
        // number.
        posix_spawn_file_actions_addclose(&actions, kParkingPlace + number);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Makes the program's id its process group id as well, which the destructor's kill(-id_)
    // depends on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::vector<std::string> arguments = launch.Arguments;
    std::vector<std::string> variables;
    for (const auto& [name, value] : launch.Variables) {
        variables.push_back(std::string(name).append("=").append(value));
    }
    // The program is looked up on the test's own PATH, but gets just the launch's variables as its
    // environment.
    const int error = posix_spawnp(&id_, arguments[0].c_str(), &actions, &attributes,
                                   Pointers(arguments).data(), Pointers(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error instead of setting errno. Throwing here also keeps the
    // destructor from running, whose kill with an id_ of 0 would hit the test's own group.
    if (error != 0) throw std::runtime_error("Cannot start " + arguments[0]);
}

Process::~Process() {
    kill(-id_, SIGKILL);
    // A status can be collected once, so this is left out when Result already has it.
    if (!result_) waitpid(id_, nullptr, 0);
}

void Process::Signal(int signal) const {
    kill(id_, signal);
}

bool Process::IsAsleep() const {
    std::string status;
    std::getline(std::ifstream("/proc/" + std::to_string(id_) + "/stat"), status);
    // The state letter follows the name in brackets, as in "12 (DOOR.EXE) S 1"; S is an
    // interruptible sleep.
    return status.find(") S ") != std::string::npos;
}

int Process::Naps() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    // Whole words are compared, so the nonvoluntary counter does not match. If the file cannot be
    // read, the count is 0.
    for (std::string word; status >> word && word != "voluntary_ctxt_switches:";) {
    }
    int naps = 0;
    status >> naps;
    return naps;
}

std::optional<int> Process::Result() {
    int status = 0;
    if (!result_ && waitpid(id_, &status, WNOHANG) == id_) {
        // Exit code 3 gives 3, and death by SIGKILL gives -9. The value is kept because waitpid
        // reports it once.
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return result_;
}

int Process::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!Result()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The program does not end");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *result_;
}

Outcome RunToEnd(const ScratchDrive& drive, std::vector<std::string> arguments, std::string_view input,
                 const fs::path& directory) {
    const File typed = MemoryFile(input);
    File output = MemoryFile();
    File errors = MemoryFile();
    Process process({.Arguments = std::move(arguments),
                     .Directory = drive.Path(directory),
                     .Variables = drive.Variables,
                     .Descriptors = {{0, typed.Handle()}, {1, output.Handle()}, {2, errors.Handle()}}});
    // The output is read after the end, when the program has written what it is going to write.
    const int exit_code = process.Wait();
    return {exit_code, ContentOf(output), ContentOf(errors)};
}

}  // namespace kvo::test
