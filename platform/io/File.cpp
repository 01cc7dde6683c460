#include "platform/io/File.h"

#include <cerrno>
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

std::vector<uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowFor(errno, path);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowFor(errno, path);
    if (S_ISDIR(info.st_mode)) ThrowFor(EISDIR, path);

    std::vector<uint8_t> bytes;
    bytes.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    uint8_t chunk[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowFor(errno, path);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    auto bytes = ReadAllBytes(path);
    return {bytes.begin(), bytes.end()};
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) ThrowFor(errno, path);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            ThrowFor(errno, path);
        }
        done += static_cast<size_t>(put);
    }
    // Devices such as /dev/full or pipes cannot sync; only a real failure to persist counts.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != EROFS) ThrowFor(errno, path);
    if (fd.Close() != 0) ThrowFor(errno, path);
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

}  // namespace platform
