#include "platform/files/Directory.h"

#include <algorithm>
#include <system_error>

#include "platform/Exceptions.h"

namespace platform {
namespace {

[[noreturn]] void ThrowFor(const std::error_code& error, const std::filesystem::path& path) {
    if (error == std::errc::no_space_on_device) throw IOException("Disk Full: '" + path.string() + "'.");
    throw IOException(error.message() + " : '" + path.string() + "'.");
}

}  // namespace

void Directory::CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) ThrowFor(error, path);
    if (!std::filesystem::is_directory(path, error)) ThrowFor(std::make_error_code(std::errc::not_a_directory), path);
}

bool Directory::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::vector<std::filesystem::path> Directory::EnumerateFiles(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
        throw IOException("Could not find a part of the path '" + path.string() + "'.");
    }
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(it->path());
    }
    if (error) ThrowFor(error, path);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace platform
