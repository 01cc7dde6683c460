#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Things that can stand where a store expects its file. None of them may be opened in a way that
// waits (a pipe has no writer) or read whole (a device without end, a file of gigabytes).
enum class OddEntry { Pipe, Folder, LinkToZero, LinkToNothing, SparseHugeFile };

// Also usable as a file name.
inline const char* Name(OddEntry entry) {
    switch (entry) {
        case OddEntry::Pipe: return "pipe";
        case OddEntry::Folder: return "folder";
        case OddEntry::LinkToZero: return "link-to-zero";
        case OddEntry::LinkToNothing: return "dangling-link";
        case OddEntry::SparseHugeFile: return "sparse-2GB";
    }
    return "?";
}

inline void Make(OddEntry entry, const std::filesystem::path& path) {
    switch (entry) {
        case OddEntry::Pipe:
            if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
            return;
        case OddEntry::Folder:
            std::filesystem::create_directory(path);
            std::filesystem::create_directory(path / "inside");
            return;
        case OddEntry::LinkToZero: std::filesystem::create_symlink("/dev/zero", path); return;
        case OddEntry::LinkToNothing: std::filesystem::create_symlink(path.string() + ".missing", path); return;
        case OddEntry::SparseHugeFile: {
            // Sized by ftruncate: no real bytes are written.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            const bool sized = fd >= 0 && ::ftruncate(fd, off_t{2} << 30) == 0;
            if (fd >= 0) ::close(fd);
            if (!sized) throw std::runtime_error("ftruncate failed");
            return;
        }
    }
}

// Whether the entry at path is still the one Make left there.
inline bool IsStill(OddEntry entry, const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    switch (entry) {
        case OddEntry::Pipe: return status.type() == std::filesystem::file_type::fifo;
        case OddEntry::Folder: return std::filesystem::is_directory(path / "inside", error);
        case OddEntry::LinkToZero: return status.type() == std::filesystem::file_type::symlink &&
                                          std::filesystem::read_symlink(path, error) == "/dev/zero";
        case OddEntry::LinkToNothing: return status.type() == std::filesystem::file_type::symlink;
        case OddEntry::SparseHugeFile: return status.type() == std::filesystem::file_type::regular &&
                                              std::filesystem::file_size(path, error) == (uintmax_t{2} << 30);
    }
    return false;
}
