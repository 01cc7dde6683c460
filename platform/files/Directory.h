#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// Folders, with the failure kinds of the file calls (IOException with the system's text).
class Directory {
public:
    // Makes the folder and its parents; an existing folder is fine.
    static void CreateDirectory(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // The regular files directly inside, sorted by name (never directory order); a missing
    // folder raises IOException.
    static std::vector<std::filesystem::path> EnumerateFiles(const std::filesystem::path& path);
};

}  // namespace platform
