#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/math/Vector2.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/IDataSource.h"
#include "Game/GameManager/GameStateBase.h"
#include "Game/AccountLink/GameStateChooseFileSaveContext.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/PlayerState/Settings.h"
#include "Messages/PlayerState/State.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/Screens.h"
#include "UI/Input/OneEventSlot.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

class IAudioSystem;
class IGameAnalyticsSystem;
class ISocialLoginSystem;
class SettingsScreen;

struct GameStateSettingsContext {
    std::string ToString() const { return "no fields"; }
};

enum class SettingsStateInput : int32_t {
    None = 0,
    ToggleMusicOff = 1,
    ToggleMusicOn = 2,
    ToggleSoundOff = 3,
    ToggleSoundOn = 4,
    ToggleHapticsOff = 5,
    ToggleHapticsOn = 6,
    ToggleCameraShakeOff = 7,
    ToggleCameraShakeOn = 8,
    PreviousLanguage = 9,
    NextLanguage = 10,
    CopyPlayerId = 11,
    GooglePlayGamesAction = 12,
    Close = 13,
};

struct GameStateSettingsDependencies {
    template <typename Req, typename Resp>
    using Handler = std::shared_ptr<platform::IRequestHandler<Req, Resp>>;
    using PushChooseFileSave = std::function<platform::Task<>(GameStateChooseFileSaveContext, platform::CancellationToken)>;

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks;
    std::shared_ptr<platform::ISubscriber<ToggleSwitchedMessage>> toggles;
    std::shared_ptr<IScreenSystem> screenSystem;
    Handler<UIRootRequest, UIRootResponse> uiRoot;
    Handler<UICameraRequest, UICameraResponse> uiCamera;
    std::shared_ptr<IAudioSystem> audioSystem;
    Handler<PlaySoundRequest, PlaySoundResponse> playSound;
    Handler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse> getSettings;
    Handler<PlayerStateSetSettingsReqRes, PlayerStateSetSettingsResponse> setSettings;
    // Optional: without it the player id row stays empty.
    Handler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse> getPlayerId;
    Handler<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse> saveLanguage;
    Handler<PlayerStateGetStateRequest, PlayerStateGetStateResponse> getState;
    Handler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse> getActiveLanguage;
    Handler<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse> setActiveLanguage;
    std::shared_ptr<IDataSource<GameGlobalData>> globalData;
    std::shared_ptr<IGameAnalyticsSystem> analytics;
    std::shared_ptr<ISocialLoginSystem> socialLogin;
    std::string appVersion;
    // Where the cloud-save download lands.
    std::filesystem::path downloadedSaveFile;
    // Runs the save-choice state over this one and ends with it.
    PushChooseFileSave pushChooseFileSave;
};

// The settings popup: audio, haptics and camera-shake switches, the language, the player id and
// the games-service connection, with a check for a cloud save that conflicts after connecting.
class GameStateSettings final : public GameStateBase<GameStateSettingsContext> {
public:
    using Context = GameStateSettingsContext;
    using Dependencies = GameStateSettingsDependencies;

    enum class Language : int32_t {
        English = 0,
        French = 1,
        German = 2,
        Italian = 3,
        Spanish = 4,
        Portuguese = 5,
        Romanian = 6,
        Indonesian = 7,
    };
    static constexpr int32_t LanguageCount = 8;
    // The system-language number that stands for the language in localisation and the profile.
    static int32_t LanguageCode(Language language);
    // None for a code outside the eight.
    static std::optional<Language> LanguageOfCode(int32_t code);

    explicit GameStateSettings(Dependencies dependencies);

    Language currentLanguage() const { return _currentLanguage; }

    // Set the pending input; a message that matches no input leaves it as it is.
    void HandleMenuButtonClick(const ButtonClickedMessage& message);
    void HandleMenuToggleClick(const ToggleSwitchedMessage& message);

    platform::Task<> HandleGooglePlayGamesAction(platform::CancellationToken token);
    platform::Task<> CheckForFileSaveConflictAfterConnection(platform::CancellationToken token);
    // None when there is no download file or it does not decode.
    platform::Task<std::optional<GameStateChooseFileSaveContext>> CreateRemoteSaveContext(platform::CancellationToken token);

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken token);
    void ApplyGlobalSwitches(const GameGlobalData& global, PlayerStateGetSettingsResponse& stored);
    void FillScreen(const PlayerStateGetSettingsResponse& stored);
    // True when the loop should end.
    platform::Task<bool> HandleInput(SettingsStateInput input, platform::CancellationToken token);
    void ToggleMusic(int32_t state);
    void ToggleSound(int32_t state);
    void ToggleHaptics(int32_t state);
    void ToggleCameraShake(int32_t state);
    void SetLanguage(Language language);
    void CopyPlayerId(platform::CancellationToken token);
    float GetUIClickPosition() const;
    Language GetActiveLanguage() const;
    void Release();

    Dependencies _deps;
    Language _currentLanguage = Language::English;
    OneEventSlot<SettingsStateInput> _playerInput;
    platform::Subscription _clickSubscription;
    platform::Subscription _toggleSubscription;
    platform::ObjectRef<SettingsScreen> _settingsScreen;
};

}  // namespace quorvex
