#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

/// The persistent data folder claimed by one process: created when missing, checked to be a folder
/// it can write to, and held locked (flock on `<folder>/vorn.lock`) so that a second process on the
/// same folder learns of the first before it touches anything. The lock goes with the process,
/// however it ends.
class DataFolder {
public:
    static constexpr const char* kLockFileName = "vorn.lock";

    /// $XDG_DATA_HOME/vorn, else ~/.local/share/vorn, else <temp>/vorn.
    static std::filesystem::path Default();
    /// The claimed folder, or null with `error` saying why it cannot be used (naming the folder).
    static std::unique_ptr<DataFolder> Claim(const std::filesystem::path& folder, std::string& error);

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    DataFolder(std::filesystem::path path, int fd) : _path(std::move(path)), _fd(fd) {}

    std::filesystem::path _path;
    int _fd;
};

}  // namespace Engine
