#include "DataSource/Storage/PlayerStateStorage.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/io/FileLock.h"
#include "platform/io/FileWriter.h"
#include "platform/log/Log.h"

namespace quorvex {
namespace {

using platform::File;

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::string SaveFailureMessage(const std::string& message) {
    if (message.starts_with("Disk Full")) return "Disk Full";
    if (message.empty()) return "Unknown exception";
    return message;
}

}  // namespace

PlayerStateStorage::PlayerStateStorage(std::filesystem::path persistentDataFolder, bool persist)
    : PlayerStateStorage(std::move(persistentDataFolder), persist, platform::FileWriter::Shared()) {}

PlayerStateStorage::PlayerStateStorage(std::filesystem::path persistentDataFolder, bool persist,
                                       platform::FileWriter& writer)
    : _folder(std::move(persistentDataFolder)), _shouldPersist(persist), _writer(writer) {
    platform::Log::Info(std::string("[PlayerStateStorage] Initialized, persist=") + BoolText(persist));
    Lock();
}

// The lock is let go only once the last image is on disk.
PlayerStateStorage::~PlayerStateStorage() { _writer.Wait(ProfilePath()); }

void PlayerStateStorage::Lock() {
    if (_lock || !_shouldPersist) return;
    try {
        _lock = platform::FileLock::TryAcquire(_folder);
    } catch (const platform::IOException&) {
        return;
    }
    if (!_lock) throw SaveProfileException("The profile folder " + _folder.string() + " is in use by another process.");
}

bool PlayerStateStorage::Decodes(const std::filesystem::path& path) {
    std::string reason;
    try {
        PlayerStateSerializer::AsPlayerState(File::ReadAllBytes(path, MAX_FILE_BYTES));
        return true;
    } catch (const SaveReadException& error) {
        reason = error.Message();
    } catch (const platform::UnreadableFileException& error) {
        reason = error.Message();
    } catch (const platform::FileNotFoundException& error) {
        // A link to nothing is still in the file's place.
        if (!File::EntryExists(path)) throw;
        reason = error.Message();
    }
    platform::Log::Warning("[PlayerStateStorage] Unreadable save " + path.string() + ": " + reason);
    return false;
}

namespace {

bool IsPlainFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular;
}

// The place of a kept-aside name in the order kept: 1 for the bare name, n for ".n"; 0 for others.
int KeptAsideNumber(const std::string& name, const std::string& extension) {
    const std::string stem = PlayerStateStorage::UNREADABLE_STEM;
    if (!name.starts_with(stem) || !name.ends_with(extension) || name.size() < stem.size() + extension.size()) return 0;
    const std::string middle = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    if (middle.empty()) return 1;
    int number = 0;
    if (middle[0] != '.' || middle.size() < 2) return 0;
    const auto [end, error] = std::from_chars(middle.data() + 1, middle.data() + middle.size(), number);
    return error == std::errc() && end == middle.data() + middle.size() && number >= 2 ? number : 0;
}

// The kept-aside entries of the extension, oldest first.
std::vector<std::pair<int, std::filesystem::path>> KeptAsideEntries(const std::filesystem::path& folder,
                                                                    const std::string& extension) {
    std::vector<std::pair<int, std::filesystem::path>> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (int number = KeptAsideNumber(entry.path().filename().string(), extension)) entries.emplace_back(number, entry.path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Cuts a regular file above the bound down to its head; links, folders and devices stay as they are.
void CutDown(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uintmax_t>(info.st_size) > PlayerStateStorage::MAX_FILE_BYTES &&
        ::ftruncate(fd, static_cast<off_t>(PlayerStateStorage::KEPT_HEAD_BYTES)) == 0) {
        platform::Log::Warning("[PlayerStateStorage] Kept only the first " +
                               std::to_string(PlayerStateStorage::KEPT_HEAD_BYTES) + " bytes of " + path.string());
    }
    ::close(fd);
}

}  // namespace

void PlayerStateStorage::KeepAside(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    const auto existing = KeptAsideEntries(_folder, extension);
    // Numbers only grow, so the order of the names stays the order the saves came in.
    int number = existing.empty() ? 1 : existing.back().first + 1;
    const auto name = [&](int n) {
        return _folder / (std::string(UNREADABLE_STEM) + (n == 1 ? "" : "." + std::to_string(n)) + extension);
    };
    std::filesystem::path target = name(number);
    while (!File::MoveEntryIfAbsent(path, target)) target = name(++number);
    platform::Log::Warning("[PlayerStateStorage] Kept unreadable save as " + target.string());
    CutDown(target);
    _keptAside.push_back(target);
    PruneKeptAside(extension);
}

void PlayerStateStorage::PruneKeptAside(const std::string& extension) {
    // Folders are never deleted, and do not count.
    std::vector<std::filesystem::path> removable;
    for (const auto& entry : KeptAsideEntries(_folder, extension)) {
        std::error_code error;
        if (std::filesystem::symlink_status(entry.second, error).type() != std::filesystem::file_type::directory) {
            removable.push_back(entry.second);
        }
    }
    for (size_t i = 0; i + MAX_KEPT_ASIDE < removable.size(); ++i) {
        try {
            File::Delete(removable[i]);
            platform::Log::Info("[PlayerStateStorage] Deleted the old unreadable save " + removable[i].string());
        } catch (const platform::IOException& error) {
            platform::Log::Warning("[PlayerStateStorage] Could not delete " + removable[i].string() + ": " + error.Message());
        }
    }
}

bool PlayerStateStorage::Has() {
    if (!_shouldPersist) {
        platform::Log::Info("[PlayerStateStorage] HasState = false, persistence disabled.");
        return false;
    }
    Lock();
    _writer.Wait(ProfilePath());
    const auto profile = ProfilePath();
    const auto swap = SwapPath();

    if (File::EntryExists(profile) && !Decodes(profile)) KeepAside(profile);
    if (!File::EntryExists(profile) && File::EntryExists(swap)) {
        if (Decodes(swap)) {
            File::Move(swap, profile);
        } else {
            KeepAside(swap);
        }
    } else if (File::EntryExists(swap) && !IsPlainFile(swap)) {
        // Every save writes the swap and renames it over the profile: a folder there would fail
        // them all, and a link would put itself in the profile's place.
        KeepAside(swap);
    }

    const bool result = File::Exists(profile);
    platform::Log::Info(std::string("[PlayerStateStorage] HasState = ") + BoolText(result) + ", path=" +
                        profile.string());
    return result;
}

void PlayerStateStorage::Store(const PlayerState& state) {
    if (!_shouldPersist) return;
    Lock();
    // Taken first: what this save reports is an earlier write's failure, never its own.
    auto failure = _writer.TakeFailure(ProfilePath());
    _writer.Write(ProfilePath(), SwapPath(), PlayerStateSerializer::AsBytes(state));
    ThrowFailure(failure);
}

void PlayerStateStorage::Flush() {
    _writer.Wait(ProfilePath());
    ThrowFailure(_writer.TakeFailure(ProfilePath()));
}

void PlayerStateStorage::ThrowFailure(const std::exception_ptr& failure) {
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const platform::Exception& error) {
        throw SaveProfileException(SaveFailureMessage(error.Message()));
    } catch (const std::exception& error) {
        throw SaveProfileException(SaveFailureMessage(error.what()));
    }
}

void PlayerStateStorage::Clear() {
    Lock();
    _writer.Remove(ProfilePath(), SwapPath());
}

PlayerState PlayerStateStorage::Fetch() {
    _writer.Wait(ProfilePath());
    return PlayerStateSerializer::AsPlayerState(File::ReadAllBytes(ProfilePath(), MAX_FILE_BYTES));
}

}  // namespace quorvex
