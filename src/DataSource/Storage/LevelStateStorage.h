#pragma once

#include <cstddef>
#include <filesystem>

#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/ISubscriber.h"

namespace quorvex {

// The running level in "_current_level.bsv". Each store writes a temporary file and renames it
// over the level file, so a crash leaves either the previous level state or the new one.
// After the first app-restart request it stops writing for the rest of its life.
class LevelStateStorage final : public IStateStorage<LevelState>, public platform::IDisposable {
public:
    static constexpr const char* FILE_NAME = "_current_level.bsv";
    static constexpr const char* TEMPORARY_FILE_NAME = "_current_level.bsv.tmp";
    // A level image is a few hundred bytes; far beyond that the bytes cannot be one.
    static constexpr size_t MAX_FILE_BYTES = 8u << 20;

    // Built with the subscriber of the app-restart broadcast; no field of the message is read.
    template <typename RestartMessage>
    LevelStateStorage(std::filesystem::path persistentDataFolder, bool persist,
                      platform::ISubscriber<RestartMessage>& appRestartRequestedSubscriber)
        : LevelStateStorage(std::move(persistentDataFolder), persist) {
        _appRestartRequestedSubscription =
            appRestartRequestedSubscriber.Subscribe([this](const RestartMessage&) { _isRestartRequested = true; });
    }
    ~LevelStateStorage() override { Dispose(); }
    LevelStateStorage(const LevelStateStorage&) = delete;
    LevelStateStorage& operator=(const LevelStateStorage&) = delete;

    void Dispose() override { _appRestartRequestedSubscription.Dispose(); }

    bool Has() override;
    // File failures reach the caller unchanged.
    void Store(const LevelState& state) override;
    void Clear() override;
    // SaveReadException for an image that does not decode, UnreadableFileException for anything
    // but a regular file within MAX_FILE_BYTES.
    LevelState Fetch() override;

    std::filesystem::path LevelPath() const { return _folder / FILE_NAME; }

private:
    LevelStateStorage(std::filesystem::path persistentDataFolder, bool persist)
        : _folder(std::move(persistentDataFolder)), _shouldPersist(persist) {}

    std::filesystem::path _folder;
    bool _shouldPersist;
    bool _isRestartRequested = false;
    platform::Subscription _appRestartRequestedSubscription;
};

}  // namespace quorvex
