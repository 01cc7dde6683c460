#include "DataSource/Storage/PlayerStateStorage.h"

#include <exception>
#include <filesystem>
#include <string>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/io/FileLock.h"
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
    : _folder(std::move(persistentDataFolder)), _shouldPersist(persist) {
    platform::Log::Info(std::string("[PlayerStateStorage] Initialized, persist=") + BoolText(persist));
    Lock();
}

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

}  // namespace

void PlayerStateStorage::KeepAside(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    std::filesystem::path target = _folder / (std::string(UNREADABLE_STEM) + extension);
    for (int n = 2; !File::MoveEntryIfAbsent(path, target); ++n) {
        target = _folder / (std::string(UNREADABLE_STEM) + "." + std::to_string(n) + extension);
    }
    platform::Log::Warning("[PlayerStateStorage] Kept unreadable save as " + target.string());
    _keptAside.push_back(target);
}

bool PlayerStateStorage::Has() {
    if (!_shouldPersist) {
        platform::Log::Info("[PlayerStateStorage] HasState = false, persistence disabled.");
        return false;
    }
    Lock();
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
    const auto bytes = PlayerStateSerializer::AsBytes(state);
    try {
        File::WriteAllBytes(SwapPath(), bytes);
        File::Move(SwapPath(), ProfilePath(), true);
    } catch (const platform::Exception& error) {
        throw SaveProfileException(SaveFailureMessage(error.Message()));
    } catch (const std::exception& error) {
        throw SaveProfileException(SaveFailureMessage(error.what()));
    }
}

void PlayerStateStorage::Clear() {
    Lock();
    File::Delete(ProfilePath());
    File::Delete(SwapPath());
}

PlayerState PlayerStateStorage::Fetch() { return PlayerStateSerializer::AsPlayerState(File::ReadAllBytes(ProfilePath(), MAX_FILE_BYTES)); }

}  // namespace quorvex
