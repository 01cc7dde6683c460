#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// An exclusive advisory lock on a file or folder, held by this process while any handle to it
// lives. It keeps a second process off the same data, not the threads of this one: asking again
// in this process for a path it already holds hands out the same lock. Nothing is written: a
// folder is locked as it stands.
class FileLock {
public:
    // Locks the existing entry without waiting. Null when another process holds the lock;
    // FileNotFoundException when nothing is there, an IOException when it cannot be opened.
    static std::shared_ptr<FileLock> TryAcquire(const std::filesystem::path& path);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    FileLock(std::filesystem::path path, int descriptor) : _path(std::move(path)), _descriptor(descriptor) {}

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace platform
