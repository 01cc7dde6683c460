/*
 * Registers the factories for the two popup states. Each resolve runs ResolveServices again and
 * moves the resulting bundle into a new state, so no click or open-panel flag carries over from an
 * earlier popup. The secrets configuration is not looked up in the container: the caller passes it
 * in, and both factories share it.
 */
#include "Hub/Secrets/SecretPopupsRegistration.h"

#include <utility>

#include "platform/di/IObjectResolver.h"

#include "Game/GameManager/NamedGameState.h"
#include "Hub/Secrets/GameStateSecretFound.h"
#include "Hub/Secrets/GameStateSecrets.h"

namespace quorvex {

namespace {

// Shortens the lookup of an optional handler. A missing one leaves its pointer empty, which
// SecretPopupFlow tests before each call.
template <typename Req, typename Resp>
std::shared_ptr<platform::IRequestHandler<Req, Resp>> HandlerIfAny(platform::IObjectResolver& r) {
    return r.TryResolve<platform::IRequestHandler<Req, Resp>>();
}

SecretPopupServices ResolveServices(platform::IObjectResolver& r, std::shared_ptr<const SecretsConfiguration> secrets) {
    SecretPopupServices s;
    // The screen system is asked for with Resolve, the other services with TryResolve: a popup can
    // do without sound or haptics, but not without a screen.
    s.screenSystem = r.Resolve<IScreenSystem>();
    s.buttonSubscriber = r.TryResolve<platform::ISubscriber<ButtonClickedMessage>>();
    s.analyticsHandler = HandlerIfAny<AnalyticsReportEventRequest, AnalyticsReportEventResponse>(r);
    s.hapticHandler = HandlerIfAny<HapticServiceActivateRequest, HapticServiceActivateResponse>(r);
    s.localizationHandler = HandlerIfAny<LocalizedStringRequest, LocalizedStringResponse>(r);
    s.setSecretsHandler = HandlerIfAny<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>(r);
    s.getSecretsHandler = HandlerIfAny<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>(r);
    s.playSoundHandler = HandlerIfAny<PlaySoundRequest, PlaySoundResponse>(r);
    s.secretsConfiguration = std::move(secrets);
    return s;
}

}  // namespace

void RegisterSecretPopups(platform::ContainerBuilder& builder, std::shared_ptr<const SecretsConfiguration> secrets) {
    // The lambda captures the shared pointer by value, which keeps the configuration alive as long
    // as the factory, beyond the end of this function.
    builder.Register<GameStateSecretFound>(platform::Lifetime::Transient, [secrets](platform::IObjectResolver& r) {
               return std::make_shared<GameStateSecretFound>(ResolveServices(r, secrets));
           })
        .AsSelf();
    builder.Register<GameStateSecrets>(platform::Lifetime::Transient, [secrets](platform::IObjectResolver& r) {
               return std::make_shared<GameStateSecrets>(ResolveServices(r, secrets));
           })
        .AsSelf();
    RegisterNamedGameState<GameStateSecrets, GameStateSecretsContext>(builder);
}

}  // namespace quorvex
