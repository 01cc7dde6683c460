#pragma once

#include <cstddef>
#include <filesystem>

#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/ISubscriber.h"

namespace platform {
class FileWriter;
}

namespace quorvex {

// The running level in "_current_level.bsv". Each store writes a temporary file and renames it
// over the level file, so a crash leaves either the previous level state or the new one. Store
// encodes on the caller's thread and leaves the writing to a FileWriter; every other operation
// first waits for the level file's pending write. A persisting store removes the temporary file a
// killed run left behind when it is built.
// After the first app-restart request it stops writing for the rest of its life.
class LevelStateStorage final : public IStateStorage<LevelState>, public platform::IDisposable {
public:
    static constexpr const char* FILE_NAME = "_current_level.bsv";
    static constexpr const char* TEMPORARY_FILE_NAME = "_current_level.bsv.tmp";
    // A level image is a few hundred bytes; far beyond that the bytes cannot be one.
    static constexpr size_t MAX_FILE_BYTES = 8u << 20;

    // Built with the subscriber of the app-restart broadcast; no field of the message is read.
    // The writer defaults to the process's own.
    template <typename RestartMessage>
    LevelStateStorage(std::filesystem::path persistentDataFolder, bool persist,
                      platform::ISubscriber<RestartMessage>& appRestartRequestedSubscriber)
        : LevelStateStorage(std::move(persistentDataFolder), persist, SharedWriter()) {
        Subscribe(appRestartRequestedSubscriber);
    }
    template <typename RestartMessage>
    LevelStateStorage(std::filesystem::path persistentDataFolder, bool persist,
                      platform::ISubscriber<RestartMessage>& appRestartRequestedSubscriber, platform::FileWriter& writer)
        : LevelStateStorage(std::move(persistentDataFolder), persist, writer) {
        Subscribe(appRestartRequestedSubscriber);
    }
    // Waits for the level file's pending write.
    ~LevelStateStorage() override;
    LevelStateStorage(const LevelStateStorage&) = delete;
    LevelStateStorage& operator=(const LevelStateStorage&) = delete;

    void Dispose() override { _appRestartRequestedSubscription.Dispose(); }

    bool Has() override;
    // Hands the image to the writer and returns. The file failure of an earlier write not yet
    // reported reaches the caller unchanged (the new image is queued all the same).
    void Store(const LevelState& state) override;
    // Blocks until the latest image is on disk; its file failure reaches the caller unchanged.
    void Flush();
    // Queues the removal of the level file and the temporary file.
    void Clear() override;
    // SaveReadException for an image that does not decode, UnreadableFileException for anything
    // but a regular file within MAX_FILE_BYTES.
    LevelState Fetch() override;

    std::filesystem::path LevelPath() const { return _folder / FILE_NAME; }

private:
    LevelStateStorage(std::filesystem::path persistentDataFolder, bool persist, platform::FileWriter& writer);
    static platform::FileWriter& SharedWriter();
    template <typename RestartMessage>
    void Subscribe(platform::ISubscriber<RestartMessage>& appRestartRequestedSubscriber) {
        _appRestartRequestedSubscription =
            appRestartRequestedSubscriber.Subscribe([this](const RestartMessage&) { _isRestartRequested = true; });
    }

    std::filesystem::path _folder;
    bool _shouldPersist;
    platform::FileWriter& _writer;
    bool _isRestartRequested = false;
    platform::Subscription _appRestartRequestedSubscription;
};

}  // namespace quorvex
