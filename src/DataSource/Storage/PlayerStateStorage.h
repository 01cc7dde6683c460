#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/io/StoredFile.h"

#include "Data/PlayerRecords/PlayerState.h"
#include "DataSource/Storage/IStateStorage.h"

namespace platform {
class FileLock;
class FileWriter;
}

namespace quorvex {

// The profile in "_player.psv", written whole to the swap file "_player.swp" and then renamed
// over the profile in one step, so the profile file is always a complete image. Store encodes on
// the caller's thread and leaves the writing to a FileWriter; every other operation first waits
// for the profile's pending write, so the store reads what it was last given.
//
// A stored image that does not decode is never overwritten or deleted: Has moves it aside to
// "_player.unreadable.psv" (or ".swp"; later ones are numbered ".2", ".3"... in the order they
// came), takes a decodable swap file in its place when there is one, and otherwise answers false
// so that a new profile is started. Anything else in a file's place (a folder, a pipe, a device, a
// link to nothing, a file above MAX_FILE_BYTES) is unreadable in the same way and moved aside
// unread. Only the newest MAX_KEPT_ASIDE of each kind are kept, and a file above MAX_FILE_BYTES
// keeps only its first KEPT_HEAD_BYTES, so a device that keeps failing cannot fill the disk.
//
// A persisting store locks its folder before it touches a file there, for as long as it lives
// (stores of one process share the lock): a second process on the same profile gets
// SaveProfileException at once and changes nothing, rather than the two saving over each other.
class PlayerStateStorage final : public IStateStorage<PlayerState> {
public:
    static constexpr const char* FILE_NAME = "_player.psv";
    static constexpr const char* SWAP_FILE_NAME = "_player.swp";
    static constexpr const char* UNREADABLE_STEM = "_player.unreadable";
    // A profile image is kilobytes; far beyond that the bytes cannot be one.
    static constexpr size_t MAX_FILE_BYTES = 8u << 20;
    static constexpr size_t MAX_KEPT_ASIDE = platform::StoredFile::maxSetAside;
    static constexpr size_t KEPT_HEAD_BYTES = platform::StoredFile::keptHeadBytes;

    // Raises SaveProfileException when another process holds the folder. The writer defaults to
    // the process's own.
    PlayerStateStorage(std::filesystem::path persistentDataFolder, bool persist);
    PlayerStateStorage(std::filesystem::path persistentDataFolder, bool persist, platform::FileWriter& writer);
    // Waits for the profile's pending write.
    ~PlayerStateStorage() override;
    PlayerStateStorage(const PlayerStateStorage&) = delete;
    PlayerStateStorage& operator=(const PlayerStateStorage&) = delete;

    bool Has() override;
    // Hands the image to the writer and returns. Raises SaveProfileException for the failure of an
    // earlier write not yet reported (the new image is queued all the same). A failed write leaves
    // no partial swap file; a failed rename leaves the whole one, which Has takes up later.
    void Store(const PlayerState& state) override;
    // Blocks until the latest image is on disk; raises SaveProfileException when it could not be.
    void Flush();
    // Queues the removal of both files.
    void Clear() override;
    // Raises the file layer's failure for a missing or unreadable file, SaveReadException for an
    // image that does not decode.
    PlayerState Fetch() override;

    std::filesystem::path ProfilePath() const { return _folder / FILE_NAME; }
    std::filesystem::path SwapPath() const { return _folder / SWAP_FILE_NAME; }
    // Where Has has moved unreadable saves, in order.
    const std::vector<std::filesystem::path>& keptAside() const { return _keptAside; }

private:
    // Whether the entry is a regular file within the bound holding a decodable image; other read
    // failures propagate.
    static bool Decodes(const std::filesystem::path& path);
    // Sets the entry aside under the profile's own names; raises IOException when it stays in place.
    void KeepAside(const std::filesystem::path& path);
    static void ThrowFailure(const std::exception_ptr& failure);
    // Takes the folder's lock once the folder exists; a folder that is missing or cannot be
    // opened is left to the file operations to report.
    void Lock();

    std::filesystem::path _folder;
    bool _shouldPersist;
    platform::FileWriter& _writer;
    std::shared_ptr<platform::FileLock> _lock;
    std::vector<std::filesystem::path> _keptAside;
};

}  // namespace quorvex
