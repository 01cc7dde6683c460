/*
 * Takes a non-blocking exclusive flock on an existing file or folder and shares it within the
 * process. TryAcquire looks in a process-wide table, under that table's mutex, before it opens
 * anything. The table holds weak pointers, so a lock lasts only as long as some caller keeps its
 * handle, and the destructor's close gives it up.
 */
#include "platform/io/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/Exceptions.h"

namespace platform {
namespace {

// The locks this process holds, by the file's absolute path: a second open and flock of the same
// file from this process would conflict with its own first one.
struct Held {
    std::mutex mutex;
    std::map<std::filesystem::path, std::weak_ptr<FileLock>> locks;
};

Held& HeldLocks() {
    static Held held;
    return held;
}

// Resolves links and relative parts so that two spellings of one file meet in one entry; when that
// fails, the path is only tidied as text.
std::filesystem::path Key(const std::filesystem::path& path) {
    std::error_code error;
    auto key = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path.lexically_normal() : key;
}

}  // namespace

std::shared_ptr<FileLock> FileLock::TryAcquire(const std::filesystem::path& path) {
    const auto key = Key(path);
    Held& held = HeldLocks();
    std::lock_guard guard(held.mutex);
    if (auto existing = held.locks[key].lock()) return existing;

    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int reason = errno;
        if (reason == ENOENT) throw FileNotFoundException("Could not find file '" + path.string() + "'.");
        throw IOException("Could not open '" + path.string() + "' to lock it: " + std::strerror(reason));
    }
    int result;
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, as close may overwrite errno.
        const int reason = errno;
        ::close(descriptor);
        // Someone else's lock is an expected answer, so it is null and not an exception.
        if (reason == EWOULDBLOCK) return nullptr;
        throw IOException("Could not lock '" + path.string() + "': " + std::strerror(reason));
    }
    std::shared_ptr<FileLock> lock(new FileLock(path, descriptor));
    held.locks[key] = lock;
    return lock;
}

FileLock::~FileLock() {
    ::close(_descriptor);
}

}  // namespace platform
