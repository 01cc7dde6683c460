#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads back the files the app itself keeps (caches, queues, plans, stored objects). Each kind has
// a size bound, checked before a byte is read. What lies past its bound, or is no regular file (a
// folder, a pipe, a link), is damaged: it is set aside as "<name>.unreadable" (".unreadable.2",
// ".3"… after it, numbers only growing) so that nothing reads or overwrites it again, cut to its
// first keptHeadBytes, and only the newest maxSetAside copies of one file stay.
class StoredFile {
public:
    static constexpr const char* setAsideTag = ".unreadable";
    static constexpr size_t keptHeadBytes = 64u << 10;
    static constexpr size_t maxSetAside = 3;

    // How the set-aside copies of one file are named in its folder: "<stem><suffix>", then
    // "<stem>.2<suffix>", "<stem>.3<suffix>"… A store whose names must keep their extension last
    // ("_player.unreadable.2.psv") gives its own; the others take DefaultNames.
    struct AsideNames {
        std::string stem;
        std::string suffix;
    };
    // "<name>.unreadable", "<name>.unreadable.2"…
    static AsideNames DefaultNames(const std::filesystem::path& path);

    // The file's bytes. Missing: FileNotFoundException, nothing moved. Damaged: set aside, then
    // UnreadableFileException. Other failures of the read are File's.
    static std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path, size_t maxBytes);
    static std::string ReadAllText(const std::filesystem::path& path, size_t maxBytes);

    // Moves whatever is at path aside and prunes the older copies; answers the new name, or an
    // empty path when nothing was there or it could not be moved (logged).
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    // The same under names; a regular file is cut to its head only when it is above cutAbove bytes
    // (a store that sets aside files it could not decode keeps the whole of those within its bound).
    static std::filesystem::path SetAside(const std::filesystem::path& path, const AsideNames& names,
                                          size_t cutAbove = keptHeadBytes);
    // Deletes the oldest set-aside copies of path beyond maxSetAside; folders are left and not counted.
    static void PruneSetAside(const std::filesystem::path& path);
    static void PruneSetAside(const std::filesystem::path& path, const AsideNames& names);
    // The set-aside copies of path, oldest first.
    static std::vector<std::filesystem::path> SetAsideCopies(const std::filesystem::path& path);
    static std::vector<std::filesystem::path> SetAsideCopies(const std::filesystem::path& path,
                                                             const AsideNames& names);
};

}  // namespace platform
