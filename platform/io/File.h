#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Synchronous whole-file operations with the failure kinds game code expects: a missing file is
// FileNotFoundException "Could not find file '{path}'.", a full disk an IOException whose message
// begins with "Disk Full", anything else an IOException with the system's text.
class File {
public:
    // True for an existing regular file (false for a folder).
    static bool Exists(const std::filesystem::path& path);
    static std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // The bytes as UTF-8 text, as they are.
    static std::string ReadAllText(const std::filesystem::path& path);
    // Creates or truncates the file, writes every byte and flushes it to the device before
    // returning, so a later rename publishes complete contents.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Does nothing for a missing file.
    static void Delete(const std::filesystem::path& path);
    // Renames source to destination in one atomic step and flushes the folder. Without overwrite
    // an existing destination fails with IOException; with it the destination is replaced, so a
    // reader sees either the old or the new file, never neither.
    static void Move(const std::filesystem::path& source, const std::filesystem::path& destination,
                     bool overwrite = false);
};

}  // namespace platform
