/*
 * Holds Base64 coding, folder operations, asset paths, a polling wait and a runner for external
 * programs. The runner has a fixed order: Start creates the channels and the process, WriteInput
 * sends one line and closes standard input, ReadAll collects both output streams, and RunProcess
 * logs them and reaps the process. A Child object shared by these steps owns the parent's
 * descriptors, and -1 marks one that is not open. File system errors reach the caller as
 * exceptions, while RunProcess logs failures of its steps instead.
 */
#include "Plugins/KQ/Runtime/Expansion_Files.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "Plugins/KQ/Runtime/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Tasks.h"

// Handed to posix_spawn so that the started program inherits this process's environment.
extern char** environ;

namespace KQ::Expansion {

namespace fs = std::filesystem;

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr double kWaitStepSeconds = 0.1;

// Gives -1 for characters outside the alphabet, '=' included, so padding has to be recognised
// before this is called.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Reads errno when called, so no call that could change errno may come between the failure and
// this one.
[[noreturn]] void ThrowErrno(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

}  // namespace

std::string Base64Encode(const std::string& data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes. The casts to unsigned char stop bytes from 0x80 up from spreading sign bits over the
    // other two.
    for (; i + 2 < data.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(data[i]) << 16) |
                           (static_cast<unsigned char>(data[i + 1]) << 8) | static_cast<unsigned char>(data[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        // One or two bytes remain, and the missing ones count as zero bits. "M" becomes "TQ==" and
        // "Ma" becomes "TWE=".
        unsigned n = static_cast<unsigned char>(data[i]) << 16;
        if (rest == 2) n |= static_cast<unsigned char>(data[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Decode(const std::string& data) {
    // White space between the characters is allowed, as the standard decoders allow it.
    std::string text;
    for (char c : data)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += c;
    const auto invalid = [] {
        return FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
            "characters, or an illegal character among the padding characters.");
    };
    // Tested after blanks are removed, so line breaks do not count toward the length. Empty or
    // blank-only input passes and decodes to an empty string.
    if (text.size() % 4 != 0) throw invalid();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // '=' counts as padding only in the last two places of the final group. Anywhere else
            // it falls through to Base64Value, gets -1 and is rejected.
            if (c == '=' && last && k >= 2) {
                ++padding;
                v[k] = 0;
                continue;
            }
            if (padding > 0) throw invalid();  // data after padding
            v[k] = Base64Value(c);
            if (v[k] < 0) throw invalid();
        }
        const unsigned n = (static_cast<unsigned>(v[0]) << 18) | (static_cast<unsigned>(v[1]) << 12) |
                           (static_cast<unsigned>(v[2]) << 6) | static_cast<unsigned>(v[3]);
        out += static_cast<char>((n >> 16) & 0xff);
        // Each padding character stands for one missing byte: "TQ==" has two and yields just "M".
        if (padding < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (padding < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

// A path that does not exist is no error, since both tests are false and nothing happens.
void DeleteAtPath(const std::string& path) {
    if (fs::is_directory(path)) fs::remove(path);  // a folder with content fails here
    if (fs::is_regular_file(path)) fs::remove(path);
}

// Leaves an empty folder at path: existing content is removed recursively, and missing parent
// folders are created.
void CreateNewDirectory(const std::string& path) {
    if (fs::is_directory(path)) fs::remove_all(path);
    fs::create_directories(path);
}

void ReplaceDirectory(const std::string& sourcePath, const std::string& destPath) {
    // destPath may be absent, a file or an empty folder. A folder with content throws here, before
    // anything has been copied.
    DeleteAtPath(destPath);
    fs::create_directories(destPath);
    // Subfolders are gathered first and entered after the loop, so the files of one level are
    // copied before the next level starts. Entries that are neither regular files nor folders are
    // skipped.
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(sourcePath)) {
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), fs::path(destPath) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        else if (entry.is_directory()) folders.push_back(entry.path());
    }
    for (const auto& folder : folders)
        ReplaceDirectory(folder.string(), (fs::path(destPath) / folder.filename()).string());
}

void Save(const std::string& /*path*/, const std::string& /*data*/) {}

std::string Load(const std::string& /*path*/) { return {}; }

// The result is a jar URL and not a plain path, so file system calls cannot open it. It ends in a
// slash, so a relative name can be appended directly.
std::string DataPath() { return "jar:file:" + Engine::Resources::AssetsDirectory().string() + "!/assets/"; }

std::string StreamingAssetsPath() { return DataPath(); }

// The factory is taken by value so that it stays alive in the coroutine across suspensions.
Engine::Task<> WaitUntilAsync(std::function<Engine::Task<bool>()> factory,
                              Engine::CancellationToken cancellationToken) {
    while (true) {
        // Each pass asks the factory for a new task, and the condition is evaluated at least once
        // even if cancellation was requested beforehand.
        const bool done = co_await factory();
        // Success and cancellation both end in a plain return here, so a caller that needs to know
        // which it was must check the token itself.
        if (done || cancellationToken.IsCancellationRequested()) co_return;
        co_await Engine::Tasks::Delay(kWaitStepSeconds, cancellationToken);
    }
}

namespace {

// The started program and its three pipes. Standard input is a socket so that writing to a
// program that exited early fails with an error instead of a SIGPIPE.
struct Child {
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    int error = -1;
    // Closes whatever is still open, which covers an exception halfway through Start. It does not
    // wait for the process; RunProcess does that. A copy would close the same descriptors twice,
    // so Child is passed by reference.
    ~Child() {
        for (int fd : {input, output, error})
            if (fd >= 0) ::close(fd);
    }
};

void Start(Child& child, const fs::path& folder, const fs::path& program) {
    int in[2];
    int out[2];
    int err[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0) ThrowErrno("socketpair");
    // Each parent end is stored as soon as it exists, so that ~Child closes it if a later step
    // throws. The other ends are local and must be closed by hand.
    child.input = in[0];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[1]);
        ThrowErrno("pipe");
    }
    child.output = out[0];
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(in[1]);
        ::close(out[1]);
        ThrowErrno("pipe");
    }
    child.error = err[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears the close-on-exec flag on the copies, so the program keeps just its three
    // standard streams. The flag closes the original descriptors, including the parent's ends,
    // when the program starts.
    posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // Changes the folder in the new process only; the working directory of this one stays as it
    // is.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const std::string file = program.string();
    // The program gets no command-line arguments beyond its own name. RunProcess passes its
    // arguments text through standard input.
    char* argv[] = {const_cast<char*>(file.c_str()), nullptr};
    // posix_spawn, not posix_spawnp: exactly this file, never looked up on PATH nor run by a shell.
    const int rc = ::posix_spawn(&child.pid, file.c_str(), &actions, nullptr, argv, environ);
    // The child ends are closed whether or not the start succeeded. If out[1] or err[1] stayed
    // open here, ReadAll would never see the end of the stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[1]);
    ::close(out[1]);
    ::close(err[1]);
    if (rc != 0) {
        // The pid is not meaningful after a failed start, and RunProcess uses -1 to tell that
        // there is nothing to reap. posix_spawn returns its error code, so it is copied into errno
        // for ThrowErrno.
        child.pid = -1;
        errno = rc;
        ThrowErrno(file);
    }
}

void WriteInput(Child& child, const std::string& arguments) {
    if (!arguments.empty()) {
        const std::string line = arguments + "\n";
        std::size_t sent = 0;
        while (sent < line.size()) {
            // send may accept only part of the line, so the loop continues from sent.
            const ssize_t n = ::send(child.input, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowErrno("write to standard input");
            }
            sent += static_cast<std::size_t>(n);
        }
    }
    ::close(child.input);
    // Closing tells the program that its input has ended, even when arguments was empty. The -1
    // keeps ~Child from closing the same number again.
    child.input = -1;
}

// Both streams are drained together so that a program filling one while we read the other
// cannot stall.
void ReadAll(Child& child, std::string& output, std::string& error) {
    std::array<char, 4096> buffer{};
    // The array holds borrowed descriptors; Child still owns and closes them.
    pollfd fds[2] = {{child.output, POLLIN, 0}, {child.error, POLLIN, 0}};
    std::string* sinks[2] = {&output, &error};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("poll");
        }
        for (int k = 0; k < 2; ++k) {
            // Any event leads to a read, not just POLLIN, because a closed pipe may report only a
            // hang-up and read then returns 0.
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            const ssize_t n = ::read(fds[k].fd, buffer.data(), buffer.size());
            if (n > 0) {
                // End of stream or a real error retires this entry, and poll skips negative
                // descriptors. An interrupted read changes nothing and is tried again in the next
                // round.
                sinks[k]->append(buffer.data(), static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[k].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

Engine::Task<> RunProcess(const std::string& path, const std::string& exeName, const std::string& arguments) {
    auto child = std::make_shared<Child>();
    try {
        Start(*child, fs::path(path), fs::path(path) / exeName);
        WriteInput(*child, arguments);
        std::string output;
        std::string error;
        // Blocks the calling thread until both streams have ended, so the output is logged in one
        // piece afterwards and not as it arrives.
        ReadAll(*child, output, error);
        if (!output.empty()) Engine::Log::Info("Output: " + output);
        if (!error.empty()) Engine::Log::Error("Error: " + error);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("启动exe失败: ") + e.what());
        // Without a process there is nothing to wait for. If a later step failed, the program was
        // still started and must be reaped below, or it would remain as a zombie.
        if (child->pid < 0) co_return;
    }
    // Reaps the program; the check blocks until it has exited.
    // A named predicate: GCC 12 destroys capturing lambda temporaries of a co_await operand twice.
    auto reaped = [child] {
        int status = 0;
        while (::waitpid(child->pid, &status, 0) < 0 && errno == EINTR) {
        }
        return true;
    };
    Engine::PollAwaiter exited = Engine::Tasks::WaitUntil(reaped);
    co_await exited;
}

}  // namespace KQ::Expansion
