/*
 * Declares the hub's view service, which reaches sound, haptics and the UI root through request
 * handlers and itself handles screen-locator requests. The constructor fills the locators
 * reference, the other methods read through it, and Dispose destroys the object behind it. The
 * public coin flight is a thin front for a private, more general particle sequence.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "FlyText/FlyTextSystem.h"
#include "GameParticles/GameParticleSystemBase.h"
#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/Root.h"
#include "Messages/UI/ScreenLocator.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/View/MetaLocatorsController.h"
#include "Hub/Screens/MetagameScreenConfiguration.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Owns the hub's locators object, made under the Meta page's visuals root when the service is
// built, and answers the tutorial's screen-locator requests from it.
class MetaGameViewSystem final : public IMetaGameViewSystem,
                                 public platform::IRequestHandler<GetScreenLocatorRequest, GetScreenLocatorResponse>,
                                 public platform::IDisposable {
public:
    using UIRootHandler = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;
    using HapticHandler = platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>;

    // Passed as the emission's particle number, so it sets how many coins are drawn and not how
    // much the reward is worth.
    static constexpr int32_t RateUsCoinCount = 10;
    // Copied into the layer field of each text emission made here.
    static constexpr float FlyTextLayer = 7.0f;

    // A missing locators template fails here, and with it the hub scope's build.
    MetaGameViewSystem(platform::ObjectRef<MetagameScreenConfiguration> config, std::shared_ptr<UIRootHandler> uiRootHandler,
                       std::shared_ptr<PlaySoundHandler> playSoundHandler, std::shared_ptr<IFlyTextSystem> flyTextSystem,
                       std::shared_ptr<IParticleSystem> particleSystem, std::shared_ptr<HapticHandler> hapticHandler);

    // The pointer is borrowed. It is null once the locators object has been destroyed, so fetch it
    // when needed instead of keeping it.
    MetaLocatorsController* GetLocatorsController() override { return _locatorsController.Get(); }
    platform::Task<> EmitFlyTextTask(std::string text, FlyTextControllerType type,
                                     platform::CancellationToken cancellationToken,
                                     platform::Transform* startLocation) override;
    platform::Task<> PlayCoinsGainedRateUs(platform::Transform* startPosition, std::shared_ptr<ICompleteHandle> completeHandle,
                                           std::function<void()> particleDiedCallback,
                                           platform::CancellationToken cancellationToken) override;
    bool IsActiveScreenMeta() override;

    GetScreenLocatorResponse Invoke(const GetScreenLocatorRequest& request) override;
    void Dispose() override;

private:
    // Null transforms stand for the world origin, and the handle and both callbacks may be empty.
    // The clip and clipId pair selects the particle controller for the check, the target, the
    // emission and the stop, so the same pair has to be used throughout.
    platform::Task<> PlayParticlesSequence(int32_t amount, platform::Transform* start, platform::Transform* target,
                                           ParticleClip clip, ParticleClipId clipId,
                                           std::shared_ptr<ICompleteHandle> completeHandle,
                                           std::function<void()> particleDiedCallback, platform::Vector3 offset,
                                           std::function<void()> particleBirthCallback,
                                           platform::CancellationToken cancellationToken);

    // A reference to a scene object, which the scene may destroy before this service goes. Hence
    // the null check after each Get in the service's methods.
    platform::ObjectRef<MetaLocatorsController> _locatorsController;
    std::shared_ptr<IFlyTextSystem> _flyTextSystem;
    // May be null: a coin flight then completes its reward at once with a logged warning.
    std::shared_ptr<IParticleSystem> _particleSystem;
    // Optional: without it the flight runs silently.
    std::shared_ptr<PlaySoundHandler> _playSoundHandler;
    // Optional as well, and copied into the landing callback, which may outlive the call that made
    // it.
    std::shared_ptr<HapticHandler> _hapticHandler;
};

}  // namespace quorvex
