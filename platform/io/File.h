#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Exceptions.h"

namespace platform {

// A read refused before anything was read: the path is not a regular file (a folder, a pipe, a
// device) or the file is larger than the caller's bound. It is reported as the IOException it is.
class UnreadableFileException final : public IOException {
public:
    using IOException::IOException;
    const char* TypeName() const override { return "IOException"; }
    std::shared_ptr<Exception> Clone() const override { return std::make_shared<UnreadableFileException>(*this); }
    [[noreturn]] void Throw() const override { throw *this; }
};

// Synchronous whole-file operations with the failure kinds game code expects: a missing file is
// FileNotFoundException "Could not find file '{path}'.", a full disk an IOException whose message
// begins with "Disk Full", anything else an IOException with the system's text.
class File {
public:
    static constexpr size_t unbounded = std::numeric_limits<size_t>::max();

    // True for an existing regular file (false for a folder).
    static bool Exists(const std::filesystem::path& path);
    // Whether anything is at the path: a file, a folder, a pipe, a link (even one to nothing).
    static bool EntryExists(const std::filesystem::path& path);
    // Reads a regular file whole. Anything else at the path, or a file above maxBytes, is refused
    // with UnreadableFileException "Not a regular file: '{path}'." or "File is larger than {maxBytes}
    // bytes: '{path}'." before its contents are read; opening it never waits (a pipe with no writer).
    static std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path, size_t maxBytes = unbounded);
    // The bytes as UTF-8 text, as they are.
    static std::string ReadAllText(const std::filesystem::path& path, size_t maxBytes = unbounded);
    // Creates or truncates the file, writes every byte and flushes it to the device before
    // returning, so a later rename publishes complete contents. A write that fails once the file
    // is open removes the regular file it left part-written (a device or a link stays).
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Does nothing for a missing file.
    static void Delete(const std::filesystem::path& path);
    // Renames source to destination in one atomic step and flushes the folder. Without overwrite
    // an existing destination fails with IOException; with it the destination is replaced, so a
    // reader sees either the old or the new file, never neither.
    static void Move(const std::filesystem::path& source, const std::filesystem::path& destination,
                     bool overwrite = false);
    // Renames whatever is at source (a file, a folder, a link, a pipe) to destination in one step
    // that never replaces anything: answers false, moving nothing, when destination exists.
    static bool MoveEntryIfAbsent(const std::filesystem::path& source, const std::filesystem::path& destination);
};

}  // namespace platform
