#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/web/IInternetProbe.h"

#include "App/Startup/IInitialAssetsDownloadSystem.h"
#include "App/Startup/StartupContexts.h"
#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/AccountLink/GameStateChooseFileSaveContext.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IStartupProfile.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/PlayerState/State.h"
#include "Messages/PlayerState/Tutorial.h"
#include "SellX/SellXSystem/ISellXSystem.h"

namespace quorvex {

template <typename Req, typename Resp>
using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;

// The first game state of every run: decides where the player lands and ends after one switch.
class GameStateMetaOrResume final : public GameStateBase<GameStateMetaOrResumeContext> {
public:
    using Context = GameStateMetaOrResumeContext;
    // How long the save check waits for an automatic sign-in still running.
    static constexpr double SIGN_IN_WAIT_SECONDS = 10.0;

    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IStateStorage<LevelState>> levelStateStorage;
        Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse> reportEvent;
        Handler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse> setProperty;
        std::shared_ptr<IResourceConverterSystem> resourceConverter;
        std::shared_ptr<ISellXSystem> sellXSystem;
        std::shared_ptr<IStartupProfile> profile;
        std::shared_ptr<IInitialAssetsDownloadSystem> initialAssetsDownload;
        std::shared_ptr<IGearAssetsSystem> gearAssets;
        std::shared_ptr<ISocialLoginSystem> socialLogin;
        Handler<GetIsTutorialFeatureEnabledRequest, GetIsTutorialFeatureEnabledResponse> tutorialFeature;
        Handler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse> updateEquippedGear;
        Handler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse> updateReviveTimes;
        Handler<PlayerStateGetStateRequest, PlayerStateGetStateResponse> getState;
        Handler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse> addGearData;
        std::shared_ptr<platform::IInternetProbe> internet;
        // The running app's version text, compared with a stored level's.
        std::string appVersion;
        // Where the cloud-save download lands.
        std::filesystem::path downloadedSaveFile;
    };

    explicit GameStateMetaOrResume(Dependencies dependencies);

    platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token);
    // None when there is no downloaded save, or when it does not decode or is this profile itself:
    // that file is then deleted.
    platform::Task<std::optional<GameStateChooseFileSaveContext>> CreateRemoteSaveContext();
    void SendAnalyticsOnBoot();

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Decide(platform::CancellationToken token);
    platform::Task<> WaitForAutomaticSignIn(platform::CancellationToken token);
    // The save check of a start that resumes a level; it outlives the state.
    static platform::Task<> CheckBehindLevel(std::shared_ptr<ISocialLoginSystem> socialLogin);
    const std::filesystem::path& DownloadedSavePath() const { return _deps.downloadedSaveFile; }
    // True when the run switched to the stored level.
    bool TryResumeStoredLevel();
    void SetUserProperty(const std::string& key, const std::string& value, AnalyticsSetPropertyRequest::PropertyMode mode);

    Dependencies _deps;
    bool _isTutorialFeatureEnabled = false;
};

}  // namespace quorvex
