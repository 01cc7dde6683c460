/*
 * Declares the component that animates pickups. Its public calls return tasks that all end up in
 * one private flight routine, which reads the injected configuration and stops when either the
 * caller's token or the view's own source is cancelled. Inject must come before the first flight,
 * or nothing moves.
 */
#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Run/Collecting/CollectingAnimationConfiguration.h"

namespace quorvex {

// Flies collected drops to the player frame by frame along the configured curves. A flight
// that is cancelled (by its caller or by the view's destruction) ends normally, so the caller's
// remaining steps run at once; a flight never places its object at the very end.
class PlayerCollectingView : public platform::Component {
public:
    using PlayerTransformGetter = std::function<platform::Transform*()>;

    PlayerCollectingView() = default;
    PlayerCollectingView(const PlayerCollectingView& other);

    // A flight already running keeps the configuration it started with; a new one applies from the
    // next flight.
    void Inject(platform::ObjectRef<CollectingAnimationConfiguration> config) { _collectingConfig = std::move(config); }
    platform::Task<> PlayGlomiteAnimation(platform::ObjectRef<platform::Transform> glomiteTransform,
                                          platform::Vector3 startPoint,
                                          platform::ObjectRef<platform::Transform> playerTransform,
                                          platform::CancellationToken cancellationToken);
    // customDuration is in the unit of the runtime's deltaTime; zero or less ends the flight at
    // once.
    platform::Task<> PlayGlomiteAnimationWithDuration(platform::ObjectRef<platform::Transform> glomiteTransform,
                                                      platform::Vector3 startPoint,
                                                      platform::ObjectRef<platform::Transform> playerTransform,
                                                      platform::CancellationToken cancellationToken,
                                                      float customDuration);
    // Takes a getter, so the caller decides on each frame which transform to follow; an empty
    // getter or a null result counts as no player.
    platform::Task<> PlayGenericAnimation(platform::ObjectRef<platform::Transform> genericTransform,
                                          platform::Vector3 startPoint, PlayerTransformGetter getPlayerTransform,
                                          platform::CancellationToken cancellationToken);

    const platform::ObjectRef<CollectingAnimationConfiguration>& GetConfiguration() const { return _collectingConfig; }

    static void DescribeFields(platform::Fields<PlayerCollectingView>& fields);

protected:
    // Flights listen to a token linked to this source, so they stop when the view goes.
    void OnDestroy() override { _destroyCts.Cancel(); }

private:
    platform::Task<> Fly(platform::ObjectRef<platform::Transform> moving, platform::Vector3 startPoint,
                         PlayerTransformGetter getPlayerTransform, float duration, bool scales,
                         platform::CancellationToken cancellationToken);

    platform::ObjectRef<CollectingAnimationConfiguration> _collectingConfig;
    // One source per view, never reset here: once cancelled, later flights on this view end
    // without moving.
    platform::CancellationTokenSource _destroyCts;
};

}  // namespace quorvex
