#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Contracts/ISellXStorage.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/Player/PlayerState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/TimeSystem/ITimeSystem.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Lifetime.h"
#include "Messages/App/Localization.h"
#include "Messages/Game/Time.h"
#include "Messages/PlayerState/State.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct PlayerStateSystemDependencies {
    std::shared_ptr<IStateStorage<PlayerState>> storage;
    std::shared_ptr<platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>>
        activeLanguageHandler;
    std::shared_ptr<platform::IRequestHandler<GetTimeRequest, GetTimeResponse>> timeRequestHandler;
    std::shared_ptr<platform::IRequestHandler<GenerateIdStringRequest, GenerateIdStringResponse>> userIdGenerator;
    std::shared_ptr<platform::IPublisher<PlayerStateChangedMessage>> stateChangePublisher;
    std::shared_ptr<platform::ISubscriber<AppLifetimeEventMessage>> appLifetimeSubscriber;
    std::shared_ptr<ITimeSystem> timeSystem;
    // May be absent; the playable range is then chapter 0 only.
    std::shared_ptr<IDataCollectionSource<int32_t, ChapterData>> chapterDataSource;
    // Where the saved profile is read back for the cloud upload.
    std::filesystem::path persistentDataFolder;
};

// Owns the live profile. Changes are answered at once, written at the end of the frame they
// happened in (once however many there were) and uploaded at most once per 60 s.
class PlayerStateSystem final
    : public IPlayerStateSystem,
      public ISellXStorage,
      public platform::IRequestHandler<FetchPlayerStateRequest, FetchPlayerStateResponse>,
      public platform::IRequestHandler<PlayerStateGetStateRequest, PlayerStateGetStateResponse>,
      public platform::IRequestHandler<PlayerStateOverwriteRequest, PlayerStateOverwriteResponse>,
      public platform::IRequestHandler<PlayerStateFlushRequest, PlayerStateFlushResponse>,
      public platform::IRequestHandler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse> {
public:
    static constexpr double BACKEND_FLUSH_INTERVAL_SECONDS = 60.0;

    explicit PlayerStateSystem(PlayerStateSystemDependencies dependencies);
    ~PlayerStateSystem() override;
    PlayerStateSystem(const PlayerStateSystem&) = delete;
    PlayerStateSystem& operator=(const PlayerStateSystem&) = delete;

    PlayerState State() const { return _state; }
    uint32_t InternalRevision() const { return _internalRevision; }
    uint32_t LastSyncedRevision() const { return _lastSyncedRevision; }
    bool IsDirty() const { return _isDirty; }

    bool GetIsNewProfile() override { return _isNewProfile; }
    std::string GetUserId() override { return _state.userId; }
    int32_t GetMaxPlayableChapterIndex() override;
    void SetRemoteFlushEndpoint(RemoteFlushMethod flushMethod) override;
    void Dispose() override;

    void StoreSellX(const std::string& sellX) override;
    std::string FetchSellX() override { return _state.sellXState; }

    FetchPlayerStateResponse Invoke(const FetchPlayerStateRequest& request) override;
    PlayerStateGetStateResponse Invoke(const PlayerStateGetStateRequest& request) override;
    PlayerStateOverwriteResponse Invoke(const PlayerStateOverwriteRequest& request) override;
    PlayerStateFlushResponse Invoke(const PlayerStateFlushRequest& request) override;
    PlayerStateGetPlayerIdResponse Invoke(const PlayerStateGetPlayerIdRequest& request) override;

    // The record for the request handlers of its parts, which mark it changed after editing.
    PlayerState& MutableState() { return _state; }
    void MarkDirty();
    // Marks the record when it moves either index.
    void ClampChapterIndexesToPlayableRange();

private:
    PlayerState CreateInitialState();
    int64_t LocalNowMilliseconds();
    // Writes when changed; a failed write is reported and keeps the record marked for the next try.
    void FlushProfile();
    std::string GetConnectedSocialId() const;
    platform::Task<> FlushToBackend(platform::CancellationToken token);
    platform::Task<> AutoFlushOnFrameEnd(platform::CancellationToken token);
    platform::Task<> AutoFlushToBackend(platform::CancellationToken token);

    PlayerStateSystemDependencies _deps;
    PlayerState _state;
    bool _isDirty = false;
    uint32_t _internalRevision = 0;
    uint32_t _lastSyncedRevision = 0;
    bool _isNewProfile = false;
    bool _disposed = false;
    RemoteFlushMethod _remoteFlushMethod;
    platform::CancellationTokenSource _disposeCancellation;
    platform::Subscription _appStateChangeSubscription;
};

}  // namespace quorvex
