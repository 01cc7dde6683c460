/*
 * Keeps the player's profile on disk and repairs what an interrupted or damaged save left behind.
 * Store encodes the state and queues it, and the writer replaces the profile by way of the swap
 * file. Has does the repair: it sets bad files aside and promotes a good swap, so it should run
 * before Fetch, which only reads and throws on a bad image. Write failures surface later, from
 * Store or Flush, as SaveProfileException.
 */
#include "DataSource/Storage/PlayerStateStorage.h"

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/io/FileLock.h"
#include "platform/io/FileWriter.h"
#include "platform/io/StoredFile.h"
#include "platform/log/Log.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "DataSource/Storage/SaveProfileException.h"

namespace quorvex {
namespace {

using platform::File;

const char* BoolText(bool value) { return value ? "True" : "False"; }

std::string SaveFailureMessage(const std::string& message) {
    // Drops any detail after the prefix: "Disk Full: 0 bytes left" becomes "Disk Full".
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
    // Has, Store and Clear call this again, so a lock that could not be taken at construction, for
    // instance because the folder did not exist yet, is taken later.
    if (_lock || !_shouldPersist) return;
    try {
        _lock = platform::FileLock::TryAcquire(_folder);
    } catch (const platform::IOException&) {
        return;
    }
    // No exception but no lock either means that another process holds the folder.
    if (!_lock) throw SaveProfileException("The profile folder " + _folder.string() + " is in use by another process.");
}

bool PlayerStateStorage::Decodes(const std::filesystem::path& path) {
    std::string reason;
    try {
        // The decoded state is dropped; only whether decoding throws matters. Read failures not
        // caught below escape, so a profile that merely cannot be read at the moment is not set
        // aside as damaged.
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
    // symlink_status does not follow links, so a link to a regular file is not plain. On an error
    // the type is not regular either, and the answer is false.
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular;
}

}  // namespace

void PlayerStateStorage::KeepAside(const std::filesystem::path& path) {
    // The extension stays last ("_player.unreadable.2.psv"), and an image within the bound that
    // does not decode is kept whole for its recovery.
    const platform::StoredFile::AsideNames names{UNREADABLE_STEM, path.extension().string()};
    const auto target = platform::StoredFile::SetAside(path, names, MAX_FILE_BYTES);
    // An empty target means nothing was moved. If the entry has vanished there is nothing to keep;
    // if it is still there, the caller must not go on.
    if (target.empty()) {
        // Left in place it would be read, or saved over, as the profile.
        if (File::EntryExists(path))
            throw platform::IOException("Could not keep aside the unreadable save " + path.string());
        return;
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
    // Without this wait the writer could be renaming the swap file while the steps below inspect
    // and move it.
    _writer.Wait(ProfilePath());
    const auto profile = ProfilePath();
    const auto swap = SwapPath();

    if (File::EntryExists(profile) && !Decodes(profile)) KeepAside(profile);
    // Checked afresh, because the step above may just have emptied the profile's place. With a
    // damaged profile and a whole swap, the profile is set aside, the swap is renamed to the
    // profile, and the result is true.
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

    // Asked after the repairs, so it is false when neither file held a decodable image, and the
    // caller starts a new profile.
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
    // Thrown after the new image is queued: if save 1 failed on a full disk, save 2 throws "Disk
    // Full" while its own image is still on its way.
    ThrowFailure(failure);
}

void PlayerStateStorage::Flush() {
    _writer.Wait(ProfilePath());
    ThrowFailure(_writer.TakeFailure(ProfilePath()));
}

// Rethrows the stored failure only to read its message, then raises SaveProfileException in its
// place, so callers have one type to catch. A null pointer means no failure and returns quietly.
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
