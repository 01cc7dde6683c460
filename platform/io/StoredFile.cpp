/*
 * Reads files with a size limit and moves those that are refused out of the way, under numbered
 * names in the same folder. ReadAllBytes turns a refusal into a SetAside, which picks the next
 * number, renames the entry, cuts it down and prunes older copies. No index is kept: Copies lists
 * the folder afresh each time and CopyNumber reads the order back from the names. The overloads
 * without names use DefaultNames.
 */
#include "platform/io/StoredFile.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// The place of a set-aside name in the order kept: 1 for the bare stem, n for ".n"; 0 for others.
int CopyNumber(const std::string& name, const StoredFile::AsideNames& names) {
    // The length test keeps stem and suffix from overlapping: with "ab" and "ba", the name "aba"
    // starts and ends rightly but is too short, and the length of the middle part would wrap below
    // zero.
    if (name.size() < names.stem.size() + names.suffix.size() || !name.starts_with(names.stem) ||
        !name.ends_with(names.suffix)) {
        return 0;
    }
    const std::string_view rest =
        std::string_view(name).substr(names.stem.size(), name.size() - names.stem.size() - names.suffix.size());
    if (rest.empty()) return 1;
    if (rest.size() < 2 || rest[0] != '.') return 0;
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
    // The digits must fill the rest of the name: with an empty suffix, ".2" after the stem gives
    // 2, while ".2x", ".1" and a number too large for an int give 0.
    return error == std::errc() && end == rest.data() + rest.size() && number >= 2 ? number : 0;
}

std::vector<std::pair<int, std::filesystem::path>> Copies(const std::filesystem::path& path,
                                                          const StoredFile::AsideNames& names) {
    std::vector<std::pair<int, std::filesystem::path>> copies;
    std::error_code error;
    auto folder = path.parent_path();
    if (folder.empty()) folder = ".";
    // A folder that cannot be listed counts as having no copies, as the error overload yields an
    // empty range.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (int number = CopyNumber(entry.path().filename().string(), names)) copies.emplace_back(number, entry.path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// A regular file above cutAbove keeps only its head; links, folders and devices stay as they are.
void CutDown(const std::filesystem::path& path, size_t cutAbove) {
    // O_NOFOLLOW makes the open fail on a link, so its target is never cut, and O_NONBLOCK keeps a
    // pipe without a reader from blocking the call.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uintmax_t>(info.st_size) > std::max(cutAbove, StoredFile::keptHeadBytes)) {
        static_cast<void>(::ftruncate(fd, static_cast<off_t>(StoredFile::keptHeadBytes)));
    }
    ::close(fd);
}

}  // namespace

std::vector<uint8_t> StoredFile::ReadAllBytes(const std::filesystem::path& path, size_t maxBytes) {
    try {
        return File::ReadAllBytes(path, maxBytes);
    } catch (const UnreadableFileException& refused) {
        // Only a refused file is moved; any other exception passes through with the file where it
        // was. The refusal is thrown on even if the move fails.
        const auto aside = SetAside(path);
        Log::Warning(refused.Message() + (aside.empty() ? std::string(" It is left in place.") : " Set aside as " + aside.string()));
        throw;
    }
}

std::string StoredFile::ReadAllText(const std::filesystem::path& path, size_t maxBytes) {
    auto bytes = ReadAllBytes(path, maxBytes);
    return {bytes.begin(), bytes.end()};
}

StoredFile::AsideNames StoredFile::DefaultNames(const std::filesystem::path& path) {
    return {path.filename().string() + setAsideTag, ""};
}

std::filesystem::path StoredFile::SetAside(const std::filesystem::path& path) {
    return SetAside(path, DefaultNames(path));
}

std::filesystem::path StoredFile::SetAside(const std::filesystem::path& path, const AsideNames& names,
                                           size_t cutAbove) {
    if (!File::EntryExists(path)) return {};
    const auto existing = Copies(path, names);
    // Numbers only grow, so the order of the names stays the order the copies came in.
    int number = existing.empty() ? 1 : existing.back().first + 1;
    const auto name = [&](int n) {
        return path.parent_path() / (names.stem + (n > 1 ? "." + std::to_string(n) : std::string()) + names.suffix);
    };
    std::filesystem::path target = name(number);
    try {
        while (!File::MoveEntryIfAbsent(path, target)) {
            // The move was declined. Either the source has gone, and there is nothing left to do,
            // or the name was taken since the listing and the next number is tried.
            if (!File::EntryExists(path)) return {};
            target = name(++number);
        }
    } catch (const Exception& failure) {
        Log::Error("Could not set aside " + path.string() + ": " + failure.Message());
        return {};
    }
    // Cut only after the move, so a file that could not be set aside keeps its full content.
    CutDown(target, cutAbove);
    PruneSetAside(path, names);
    return target;
}

void StoredFile::PruneSetAside(const std::filesystem::path& path) { PruneSetAside(path, DefaultNames(path)); }

void StoredFile::PruneSetAside(const std::filesystem::path& path, const AsideNames& names) {
    std::vector<std::filesystem::path> removable;
    for (const auto& [number, copy] : Copies(path, names)) {
        std::error_code error;
        // Asks about the entry itself, so a link to a folder counts as a link and can be deleted.
        if (std::filesystem::symlink_status(copy, error).type() != std::filesystem::file_type::directory) removable.push_back(copy);
    }
    // Added on the left, since size minus maxSetAside would wrap for short lists. With five
    // copies, indexes 0 and 1, the oldest, are deleted; with three or fewer, none.
    for (size_t i = 0; i + maxSetAside < removable.size(); ++i) {
        // Caught for each copy, so that one that cannot be deleted does not save the others.
        try {
            File::Delete(removable[i]);
        } catch (const Exception& failure) {
            Log::Warning("Could not delete " + removable[i].string() + ": " + failure.Message());
        }
    }
}

std::vector<std::filesystem::path> StoredFile::SetAsideCopies(const std::filesystem::path& path) {
    return SetAsideCopies(path, DefaultNames(path));
}

std::vector<std::filesystem::path> StoredFile::SetAsideCopies(const std::filesystem::path& path,
                                                              const AsideNames& names) {
    std::vector<std::filesystem::path> copies;
    for (auto& [number, copy] : Copies(path, names)) copies.push_back(std::move(copy));
    return copies;
}

}  // namespace platform
