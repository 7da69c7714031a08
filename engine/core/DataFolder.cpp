/*
 * Picks a default data folder and claims a folder for this process. A claim creates the folder,
 * tests write access, then opens and locks a file inside it; the first step that fails fills the
 * error text and returns null. The returned object owns the open descriptor, and the lock lasts as
 * long as that object.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;

fs::path DataFolder::Default() {
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "vorn";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vorn";
    return fs::temp_directory_path() / "vorn";
}

std::unique_ptr<DataFolder> DataFolder::Claim(const fs::path& folder, std::string& error) {
    const std::string name = "the data folder '" + folder.string() + "'";
    if (folder.empty()) {
        error = "the data folder is an empty path";
        return nullptr;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = name + " cannot be used: " + (ec ? ec.message() : std::string("it is not a folder"));
        return nullptr;
    }
    // Root passes every permission test; only an actual write tells.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error = name + " cannot be written to: " + std::strerror(errno);
        return nullptr;
    }
    const fs::path lockPath = folder / kLockFileName;
    // Close-on-exec keeps the descriptor out of programs this process starts; an inherited copy
    // would hold the lock after this process ended.
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = name + " cannot be written to: " + std::strerror(errno) + " (" + lockPath.string() + ")";
        return nullptr;
    }
    // Non-blocking: a folder already locked fails at once with EWOULDBLOCK instead of waiting for
    // the other holder.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int why = errno;
        close(fd);
        error = why == EWOULDBLOCK ? name + " is in use by another vorn process; only one may run on it at a time"
                                   : name + " cannot be locked: " + std::strerror(why);
        return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(folder, fd));
}

DataFolder::~DataFolder() {
    // Only the lock is released; the lock file stays in the folder for the next claim.
    flock(_fd, LOCK_UN);
    close(_fd);
}

}  // namespace Engine
