/*
 * Spawns the hub's locators object and turns requests for fly texts, flying coins and screen
 * places into calls on the systems handed to the constructor. A coin flight takes its target from
 * the locators controller, then goes through PlayParticlesSequence, which aims the particles,
 * requests the sounds, emits and waits for the end. The one-shot handle is shared between the
 * landing callback and the tail of that coroutine, so either may complete it first. Lookups fetch
 * the controller through its reference each time and have an answer for when it is gone.
 */
#include "Hub/View/MetaGameViewSystem.h"

#include <exception>
#include <optional>
#include <utility>

#include "Constants/AudioNames.h"
#include "Constants/LocatorsNames.h"
#include "Data/HapticFeedbackData.h"
#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Goes into the land sound's request in the place where the appear sound's request has zero.
constexpr float kCoinLandSoundDelay = 1.0f;

// The complete handle of one fly-to, given up at its first use so that its transaction
// completes once whichever comes first: a landing or the end of the emission.
class HeldCompleteHandle {
public:
    // A null handle is accepted: CompleteOnce then has nothing to call.
    explicit HeldCompleteHandle(std::shared_ptr<ICompleteHandle> handle) : _handle(std::move(handle)) {}
    void CompleteOnce() {
        // The exchange empties the member before Complete runs, so a second call, even one made
        // from inside Complete, finds null and does nothing.
        if (auto handle = std::exchange(_handle, nullptr)) handle->Complete();
    }

private:
    std::shared_ptr<ICompleteHandle> _handle;
};

// A missing transform gives the origin, so callers may pass null for a start or a target.
platform::Vector3 WorldPosition(platform::Transform* transform) {
    return transform ? transform->position() : platform::Vector3::zero();
}

}  // namespace

// Without a UI root handler the root stays null, and the locators object is instantiated without a
// parent. A null config, or a template lacking the controller, ends construction with an
// exception.
MetaGameViewSystem::MetaGameViewSystem(platform::ObjectRef<MetagameScreenConfiguration> config,
                                       std::shared_ptr<UIRootHandler> uiRootHandler,
                                       std::shared_ptr<PlaySoundHandler> playSoundHandler,
                                       std::shared_ptr<IFlyTextSystem> flyTextSystem,
                                       std::shared_ptr<IParticleSystem> particleSystem,
                                       std::shared_ptr<HapticHandler> hapticHandler)
    : _flyTextSystem(std::move(flyTextSystem)),
      _particleSystem(std::move(particleSystem)),
      _playSoundHandler(std::move(playSoundHandler)),
      _hapticHandler(std::move(hapticHandler)) {
    if (config.IsNull()) throw platform::ArgumentNullException("config");
    platform::Transform* root = nullptr;
    if (uiRootHandler) root = uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::MetaVisuals}).rootTransform.Get();
    // Instantiate refuses a missing template with the engine's own error.
    platform::GameObject* locators = platform::Instantiate(config->metaLocatorsPrefab.Get(), root, false);
    // Puts the object at its parent's origin, whatever position the template was saved with.
    locators->transform()->SetLocalPosition(platform::Vector3::zero());
    locators->name = LocatorsNames::META_VIEW_LOCATORS;
    _locatorsController = locators->GetComponent<MetaLocatorsController>();
    if (_locatorsController.IsNull()) {
        // The object has to be destroyed here: when a constructor throws, no system exists on
        // which Dispose could be called later.
        platform::Object::Destroy(locators);
        throw platform::InvalidOperationException("The hub's locators template carries no MetaLocatorsController");
    }
}

// The type parameter is left unnamed because its value is not used. A null startLocation puts the
// text at the world origin.
platform::Task<> MetaGameViewSystem::EmitFlyTextTask(std::string text, FlyTextControllerType,
                                                     platform::CancellationToken cancellationToken,
                                                     platform::Transform* startLocation) {
    FlyTextEmissionData data;
    data.type = FlyTextControllerType::Text;
    data.position = WorldPosition(startLocation);
    data.text = std::move(text);
    data.layer = FlyTextLayer;
    return _flyTextSystem->EmitFlyText(std::move(data), cancellationToken);
}

platform::Task<> MetaGameViewSystem::PlayCoinsGainedRateUs(platform::Transform* startPosition,
                                                           std::shared_ptr<ICompleteHandle> completeHandle,
                                                           std::function<void()> particleDiedCallback,
                                                           platform::CancellationToken cancellationToken) {
    // The controller is fetched anew for each call. If it is gone, the target is null and the
    // coins fly to the world origin.
    auto* locators = _locatorsController.Get();
    return PlayParticlesSequence(RateUsCoinCount, startPosition, locators ? locators->GetCoinsLocator() : nullptr,
                                 ParticleClip::ResourceToCoins, std::nullopt, std::move(completeHandle),
                                 std::move(particleDiedCallback), platform::Vector3::zero(), nullptr, cancellationToken);
}

// A coroutine that outlasts its call: handle, callbacks and token are taken by value so that they
// live in its frame. The reward's completion does not depend on the flight succeeding, since each
// way out after the handle is wrapped either calls CompleteOnce or follows a call to it.
platform::Task<> MetaGameViewSystem::PlayParticlesSequence(int32_t amount, platform::Transform* start,
                                                           platform::Transform* target, ParticleClip clip,
                                                           ParticleClipId clipId,
                                                           std::shared_ptr<ICompleteHandle> completeHandle,
                                                           std::function<void()> particleDiedCallback,
                                                           platform::Vector3 offset,
                                                           std::function<void()> particleBirthCallback,
                                                           platform::CancellationToken cancellationToken) {
    auto held = std::make_shared<HeldCompleteHandle>(std::move(completeHandle));
    // Local copies keep both services alive across the wait. After the co_await the code touches
    // locals and parameters, no members, so the flight can finish even if this object has been
    // released meanwhile.
    auto particleSystem = _particleSystem;
    auto hapticHandler = _hapticHandler;
    if (!particleSystem || !particleSystem->HasController(clip, clipId)) {
        // Nothing to fly: the reward lands at once rather than the flight failing with its transaction open.
        GameLogger::LogWarning("[MetaGameViewSystem] No particles for clip " + ToString(clip) + "; the reward lands without a flight");
        // Same order as in a real landing: the transaction completes first, then the caller hears
        // of it. The callback runs once here, whatever the amount.
        held->CompleteOnce();
        if (particleDiedCallback) particleDiedCallback();
        co_return;
    }

    // The target is set before the emission starts, so the particles have their destination from
    // birth.
    particleSystem->SetTarget(WorldPosition(target), clip, clipId, offset);
    if (_playSoundHandler) {
        // The appear sound carries an empty token and is not tied to the caller's cancellation.
        // The land sound, requested for ResourceToCoins alone, carries the caller's token.
        _playSoundHandler->Invoke(PlaySoundRequest{AudioNames::GENERAL_COIN_APPEAR, 0.0f, 0.0f, {}});
        if (clip == ParticleClip::ResourceToCoins)
            _playSoundHandler->Invoke(PlaySoundRequest{AudioNames::GENERAL_COIN_LAND, kCoinLandSoundDelay, 0.0f, cancellationToken});
    }

    ParticleEmissionData emission;
    emission.from = WorldPosition(start);
    emission.particleNo = amount;
    // May run many times for one emission. With ten landings, Complete runs at the first, while
    // the haptic request and the caller's callback run ten times. The captures are copies, so the
    // callback does not need this object.
    emission.particleDeathCallback = [held, hapticHandler, particleDiedCallback] {
        held->CompleteOnce();
        if (hapticHandler)
            hapticHandler->Invoke(
                HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::CoinAnimations, 0.0f, {}});
        if (particleDiedCallback) particleDiedCallback();
    };
    emission.particleBirthCallback = std::move(particleBirthCallback);
    // The exception is kept rather than thrown on, because the stop and the completion below must
    // also happen after a failed emission.
    std::exception_ptr failure;
    try {
        auto emitting = particleSystem->EmitParticles(std::move(emission), clip, clipId, cancellationToken);
        co_await platform::SuppressCancellationThrow(std::move(emitting));
    } catch (...) {
        failure = std::current_exception();
    }

    // Cancellation was suppressed at the await, so the token is asked directly whether particles
    // still in flight have to be stopped.
    if (cancellationToken.IsCancellationRequested()) particleSystem->Stop(clip, clipId);
    // An emission that ended without a single landing, however it ended, would otherwise leave
    // its transaction open and the caller waiting on it for ever.
    held->CompleteOnce();
    // Rethrown last: the caller sees the failure with the transaction already completed.
    if (failure) std::rethrow_exception(failure);
}

// Reads the hierarchy state, not the object's own flag, so an inactive parent makes this false
// too. A destroyed controller also counts as not showing.
bool MetaGameViewSystem::IsActiveScreenMeta() {
    auto* locators = _locatorsController.Get();
    return locators && locators->gameObject()->activeInHierarchy();
}

// With the controller gone, or no anchor for the context, the response still goes out, with an
// empty locator and inScreenSpace set.
GetScreenLocatorResponse MetaGameViewSystem::Invoke(const GetScreenLocatorRequest& request) {
    GetScreenLocatorResponse response;
    if (auto* locators = _locatorsController.Get()) response.locator = locators->GetTooltipLocator(request.tooltipContext);
    response.inScreenSpace = true;
    return response;
}

void MetaGameViewSystem::Dispose() {
    // Destroys the whole game object, not just the controller component on it. If the scene has
    // already destroyed it, there is nothing left to do.
    if (auto* locators = _locatorsController.Get()) platform::Object::Destroy(locators->gameObject());
}

}  // namespace quorvex
