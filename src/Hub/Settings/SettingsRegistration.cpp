/*
 * Registers the settings state with the container and gathers what it needs from the resolver each
 * time one is built. Required services and optional ones are fetched differently, and the
 * save-choice callback is wrapped so that it finds the game manager only when it is called.
 */
#include "Hub/Settings/SettingsRegistration.h"

#include <memory>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"
#include "platform/messaging/HandlerOf.h"

#include "Contracts/IDeviceIdentificationService.h"
#include "Game/AccountLink/ISocialLoginSystem.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/Settings/GameStateSettings.h"

namespace quorvex {

using platform::HandlerOf;
using platform::IObjectResolver;
using platform::Lifetime;

void RegisterSettingsState(platform::ContainerBuilder& builder, std::filesystem::path downloadedSaveFile,
                           PushChooseFileSaveState pushChooseFileSave) {
    // The path and the callback are captured by value because the factory runs after this function
    // has returned. Transient means that each resolve builds a new state, with its own input slot
    // and screen reference.
    builder.Register<GameStateSettings>(Lifetime::Transient, [downloadedSaveFile, pushChooseFileSave](IObjectResolver& r) {
               GameStateSettings::Dependencies d;
               d.clicks = r.Resolve<platform::ISubscriber<ButtonClickedMessage>>();
               d.toggles = r.Resolve<platform::ISubscriber<ToggleSwitchedMessage>>();
               d.screenSystem = r.Resolve<IScreenSystem>();
               // TryResolve marks a dependency the state can do without: it tests these pointers
               // for null before use. One that is moved to TryResolve needs such a test in the
               // state first.
               d.uiRoot = r.TryResolve<platform::IRequestHandler<UIRootRequest, UIRootResponse>>();
               d.uiCamera = r.TryResolve<platform::IRequestHandler<UICameraRequest, UICameraResponse>>();
               d.audioSystem = r.Resolve<IAudioSystem>();
               d.playSound = r.TryResolve<platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>>();
               d.getSettings = HandlerOf<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>(r);
               d.setSettings = HandlerOf<PlayerStateSetSettingsReqRes, PlayerStateSetSettingsResponse>(r);
               d.getPlayerId = r.TryResolve<platform::IRequestHandler<PlayerStateGetPlayerIdRequest, PlayerStateGetPlayerIdResponse>>();
               d.saveLanguage = HandlerOf<PlayerStateSaveLanguageRequest, PlayerStateSaveLanguageResponse>(r);
               d.getState = HandlerOf<PlayerStateGetStateRequest, PlayerStateGetStateResponse>(r);
               d.getActiveLanguage = HandlerOf<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>(r);
               d.setActiveLanguage = HandlerOf<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse>(r);
               d.globalData = r.TryResolve<IDataSource<GameGlobalData>>();
               d.analytics = r.Resolve<IGameAnalyticsSystem>();
               d.socialLogin = r.Resolve<ISocialLoginSystem>();
               // Read while the state is being built and kept as plain text, so the state needs no
               // reference to the service.
               d.appVersion = r.Resolve<IDeviceIdentificationService>()->GetVersion().version;
               d.downloadedSaveFile = downloadedSaveFile;
               // The manager owns the state while it runs, so the state holds the manager only weakly.
               std::weak_ptr<IGameManager> manager = r.Resolve<IGameManager>();
               // Capturing the shared pointer instead would close an ownership circle: manager,
               // state, callback, manager.
               d.pushChooseFileSave = [manager, pushChooseFileSave](GameStateChooseFileSaveContext context,
                                                                    platform::CancellationToken token) {
                   // Locked at the time of the call, which may come long after the state was
                   // built. If the manager has gone by then, this throws instead of using a dead
                   // pointer.
                   auto live = manager.lock();
                   if (!live) throw platform::InvalidOperationException("The game manager is gone");
                   return pushChooseFileSave(*live, std::move(context), std::move(token));
               };
               return std::make_shared<GameStateSettings>(std::move(d));
           })
        .AsSelf();
}

}  // namespace quorvex
