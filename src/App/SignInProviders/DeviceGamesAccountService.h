/*
 * Keeps the games account's player and the progress of the one sign-in that may run at a time.
 * Login state and social id are read from the remembered player, so those queries never wait for
 * the kit. Instances must be owned by a shared_ptr, because LogIn calls shared_from_this.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/kits/signin/IGameCenterKit.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "App/SignInProviders/ISocialLoginService.h"
#include "Messages/App/Dialog.h"
#include "Messages/App/Localization.h"
#include "Messages/Social/LoginManagement.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

// The games account's signed-in player: authenticated when its id is not blank.
struct LocalGamesPlayer {
    LocalGamesPlayer(std::string playerId, bool persistent);
    // Has to stay declared before GamePlayerID, since the constructor computes it from the string
    // that GamePlayerID then takes over.
    bool IsAuthenticated = false;
    std::string GamePlayerID;
    bool IsPersistent = false;
};

// The device platform's own games account. Once a player is known, sign-ins answer from it for the rest of the process.
class DeviceGamesAccountService final : public ISocialLoginService, public std::enable_shared_from_this<DeviceGamesAccountService> {
public:
    // The timing service and the publisher may be null and are tested before use. The kit,
    // localization and dialog handlers are used without a test, so they must be set.
    struct Dependencies {
        std::shared_ptr<platform::IGameCenterKit> kit;
        std::shared_ptr<platform::IPublisher<UnexpectedSocialLoginStateChange>> stateChanges;
        std::shared_ptr<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>> localization;
        std::shared_ptr<platform::IRequestHandler<ShowDialogRequest, ShowDialogResponse>> dialog;
        std::shared_ptr<ITimingService> timing;
    };

    explicit DeviceGamesAccountService(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    platform::Task<> Initialize() override { co_return; }
    bool IsServiceAvailable() override { return _deps.kit->GCAvailable(); }
    bool DoesSupportLoginMethod(SocialLoginMethod method) override { return method == SocialLoginMethod::MANUAL_LOGIN; }
    bool IsLoggedIn() override { return _localPlayer && _localPlayer->IsAuthenticated; }
    // Blank both before the first outcome and after a failed one; IsLoggedIn is false in either
    // case.
    std::string GetSocialId() override { return _localPlayer ? _localPlayer->GamePlayerID : std::string(); }
    bool DoesSupportSignOut() override { return false; }
    platform::Task<SocialLoginAnswer> LogIn(SocialLoginData logInData, platform::CancellationToken token) override;

private:
    platform::Task<int32_t> ShowLoginDialog(std::string button, std::string title, std::string body, platform::CancellationToken token);
    void OnAuthSuccess(std::string playerId, bool isPersistent);
    void OnAuthCancelled();
    void OnAuthError(std::string message);
    void Trace(const std::string& name);

    Dependencies _deps;
    // Empty until the kit first reports. Afterwards it holds either an authenticated player or a
    // blank one that stands for a failed attempt.
    std::optional<LocalGamesPlayer> _localPlayer;
    bool _isAuthenticating = false;
    // Meaningful to LogIn only after a callback has lowered _isAuthenticating.
    SocialLoginResult _loginResult = SocialLoginResult::UnhandledError;
};

}  // namespace quorvex
