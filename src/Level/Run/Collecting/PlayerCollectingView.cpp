/*
 * Moves a drop towards the player over a set time. The public calls choose a duration, a way to
 * find the player and whether to scale, then hand over to Fly, which does the per-frame work. Fly
 * looks up the player and the object again on each frame, since either may vanish while it waits.
 */
#include "Level/Run/Collecting/PlayerCollectingView.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// _destroyCts is left out on purpose of the initialiser list: the copy gets a fresh source, so
// destroying one view does not cancel the other's flights.
PlayerCollectingView::PlayerCollectingView(const PlayerCollectingView& other)
    : platform::Component(other), _collectingConfig(other._collectingConfig) {}

platform::Task<> PlayerCollectingView::PlayGlomiteAnimation(platform::ObjectRef<platform::Transform> glomiteTransform,
                                                            platform::Vector3 startPoint,
                                                            platform::ObjectRef<platform::Transform> playerTransform,
                                                            platform::CancellationToken cancellationToken) {
    // Without a configuration the duration is 0, so Fly skips its loop and the object stays put.
    const float duration = _collectingConfig ? _collectingConfig->glomiteAnimationDuration : 0.0f;
    return PlayGlomiteAnimationWithDuration(std::move(glomiteTransform), startPoint, std::move(playerTransform),
                                            std::move(cancellationToken), duration);
}

platform::Task<> PlayerCollectingView::PlayGlomiteAnimationWithDuration(
    platform::ObjectRef<platform::Transform> glomiteTransform, platform::Vector3 startPoint,
    platform::ObjectRef<platform::Transform> playerTransform, platform::CancellationToken cancellationToken,
    float customDuration) {
    // Captures the reference, not the pointer, so a destroyed player reads as null on the next
    // frame.
    auto getPlayer = [playerTransform]() { return playerTransform.Get(); };
    return Fly(std::move(glomiteTransform), startPoint, std::move(getPlayer), customDuration, false,
               std::move(cancellationToken));
}

platform::Task<> PlayerCollectingView::PlayGenericAnimation(platform::ObjectRef<platform::Transform> genericTransform,
                                                            platform::Vector3 startPoint,
                                                            PlayerTransformGetter getPlayerTransform,
                                                            platform::CancellationToken cancellationToken) {
    // Generic items share the glomite duration, so changing that setting retimes both.
    const float duration = _collectingConfig ? _collectingConfig->glomiteAnimationDuration : 0.0f;
    return Fly(std::move(genericTransform), startPoint, std::move(getPlayerTransform), duration, true,
               std::move(cancellationToken));
}

platform::Task<> PlayerCollectingView::Fly(platform::ObjectRef<platform::Transform> moving, platform::Vector3 startPoint,
                                           PlayerTransformGetter getPlayerTransform, float duration, bool scales,
                                           platform::CancellationToken cancellationToken) {
    // The view may go while flights run; the flight keeps what it reads.
    auto config = _collectingConfig;
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _destroyCts.Token()});
    auto token = linked.Token();
    float elapsed = 0.0f;
    // Testing elapsed first also means a zero duration never reaches the division below.
    while (!token.IsCancellationRequested() && elapsed < duration) {
        auto* player = getPlayerTransform ? getPlayerTransform() : nullptr;
        // With no player the offset becomes zero, which puts the object at startPoint.
        const platform::Vector3 target = player ? player->position() : startPoint;
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        auto* object = moving.Get();
        if (!object || !config) co_return;
        const float z = object->position().z;
        // With start x 2, target x 6 and a curve value of 0.25, x becomes 3. The object's own z is
        // kept.
        object->SetPosition({startPoint.x + (target.x - startPoint.x) * config->glomiteTranslationCurveX.Evaluate(t),
                             startPoint.y + (target.y - startPoint.y) * config->glomiteTranslationCurveY.Evaluate(t), z});
        if (scales) {
            // Replaces the local scale rather than multiplying it.
            const float scale = config->genericScaleCurve.Evaluate(t);
            object->SetLocalScale({scale, scale, scale});
        }
        const bool cancelled = co_await platform::SuppressCancellationThrow(platform::NextFrame(token));
        if (cancelled) co_return;
        // Added after the wait, so the first placement uses t = 0.
        elapsed += platform::Runtime::Current().deltaTime();
    }
}

void PlayerCollectingView::DescribeFields(platform::Fields<PlayerCollectingView>& fields) {
    fields.Add("_collectingConfig", &PlayerCollectingView::_collectingConfig);
}

PLATFORM_REGISTER_TYPE(PlayerCollectingView)

}  // namespace quorvex
