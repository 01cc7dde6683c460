#include "platform/io/File.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Exceptions.h"

namespace platform {
namespace {

[[noreturn]] void ThrowFor(int error, const std::filesystem::path& path) {
    const std::string name = path.string();
    if (error == ENOENT) throw FileNotFoundException("Could not find file '" + name + "'.", name);
    if (error == ENOSPC || error == EDQUOT) throw IOException("Disk Full: '" + name + "'.");
    throw IOException(std::string(std::strerror(error)) + " : '" + name + "'.");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closing can report a deferred write error, so the writer checks it.
    int Close() {
        int result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

void SyncFolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    if (folder.empty()) folder = ".";
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return;
    // Some file systems refuse to sync a folder; the rename itself has already happened.
    ::fsync(fd.Get());
}

}  // namespace

bool File::Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool File::EntryExists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<uint8_t> File::ReadAllBytes(const std::filesystem::path& path, size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe waits for a writer; regular files ignore the flag.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowFor(errno, path);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowFor(errno, path);
    if (!S_ISREG(info.st_mode)) throw UnreadableFileException("Not a regular file: '" + path.string() + "'.");
    const auto tooLarge = [&] {
        return UnreadableFileException("File is larger than " + std::to_string(maxBytes) + " bytes: '" +
                                       path.string() + "'.");
    };
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) throw tooLarge();

    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowFor(errno, path);
        }
        if (got == 0) break;
        // The file may grow while it is read, and some report no size at all.
        if (static_cast<size_t>(got) > maxBytes - bytes.size()) throw tooLarge();
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::string File::ReadAllText(const std::filesystem::path& path, size_t maxBytes) {
    auto bytes = ReadAllBytes(path, maxBytes);
    return {bytes.begin(), bytes.end()};
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) ThrowFor(errno, path);
    // Once truncated the file holds neither the old nor the new contents, so a failure removes it;
    // only when the path itself is that regular file, never a device or a link's target.
    struct stat opened {};
    const bool removable = ::fstat(fd.Get(), &opened) == 0 && S_ISREG(opened.st_mode);
    const auto fail = [&](int error) {
        struct stat named {};
        if (removable && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino) {
            ::unlink(path.c_str());
        }
        ThrowFor(error, path);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<size_t>(put);
    }
    // Devices such as /dev/full or pipes cannot sync; only a real failure to persist counts.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS) fail(errno);
    if (fd.Close() != 0) fail(errno);
}

void File::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFor(errno, path);
}

void File::Move(const std::filesystem::path& source, const std::filesystem::path& destination,
                bool overwrite) {
    if (!Exists(source)) ThrowFor(ENOENT, source);
    std::error_code ignored;
    if (!overwrite && std::filesystem::symlink_status(destination, ignored).type() !=
                          std::filesystem::file_type::not_found) {
        throw IOException("The file '" + destination.string() + "' already exists.");
    }
    if (::rename(source.c_str(), destination.c_str()) != 0) ThrowFor(errno, destination);
    SyncFolderOf(destination);
}

bool File::MoveEntryIfAbsent(const std::filesystem::path& source, const std::filesystem::path& destination) {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) return false;
        if (errno != EINVAL && errno != ENOSYS) ThrowFor(errno, errno == ENOENT ? source : destination);
        // A file system without the no-replace rename: check, then rename.
        if (EntryExists(destination)) return false;
        if (::rename(source.c_str(), destination.c_str()) != 0) ThrowFor(errno, errno == ENOENT ? source : destination);
    }
    SyncFolderOf(destination);
    return true;
}

}  // namespace platform
