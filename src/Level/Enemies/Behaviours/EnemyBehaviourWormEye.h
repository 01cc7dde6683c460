/*
 * Declares a worm enemy whose stages are coroutines that hand over to one another, with _state as
 * the shared record of the current stage. Each repeating loop has a Start and a Stop method around
 * its own cancellation source, and the Start method stops a running loop first.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/TimelineAsset.h"

#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex {

// A burrowing enemy: surfaces, hides and blinks, invincible, until the player comes within its
// detection radius; then attacks in place and from then on ambushes at the player's position.
class EnemyBehaviourWormEye : public EnemyBehaviourBase {
public:
    // Passed through in this order, except that death can come from any earlier state and
    // ResetForReuse goes back to Appearing from whichever state is current.
    enum class State : int32_t {
        Appearing = 0,
        Phase1Hidden = 1,
        Attacking = 2,
        Phase2Active = 3,
        Dying = 4,
    };
    using Timelines = platform::SerializableDictionary<ElementType, platform::ObjectRef<platform::TimelineAsset>>;

    Timelines _eyeAppearAnimation;
    Timelines _eyeBlinkAnimation;
    Timelines _attackAnimation;

    void ResetForReuse(ElementType elementType) override;

    platform::Task<> StartWormEyeBehaviour(platform::CancellationToken token);
    platform::Task<> PlayAppearAnimation(platform::CancellationToken token);
    void StartBlinkLoop(platform::CancellationToken token);
    platform::Task<> DoBlinkLoop(platform::CancellationToken token);
    void CheckPlayerDistance();
    platform::Task<> DoFirstAttack(platform::CancellationToken token);
    void TransitionToPhase2(platform::CancellationToken token);
    void StartPhase2AttackLoop(platform::CancellationToken token);
    platform::Task<> DoPhase2AttackLoop(platform::CancellationToken token);
    platform::Task<> DoPhase2Attack(platform::CancellationToken token);
    void StopBlinkLoop();
    void StopPhase2AttackLoop();
    void StopAllLoops();

    State GetState() const { return _state; }
    bool HasPlayerEnteredRadius() const { return _hasPlayerEnteredRadius; }
    bool IsPlayingAnimation() const { return _isPlayingAnimation; }

    static void DescribeFields(platform::Fields<EnemyBehaviourWormEye>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    platform::Task<> PlayTimeline(const Timelines& timelines, platform::CancellationToken token);
    void StartSurfacing();

    State _state = State::Appearing;
    // Empty before the loop is started and after a stop; a loop that ends by itself leaves its
    // source here until then.
    std::optional<platform::CancellationTokenSource> _blinkLoopCts;
    std::optional<platform::CancellationTokenSource> _phase2AttackLoopCts;
    // True from the start of a timeline to its end or cancellation; holds off the distance check
    // meanwhile.
    bool _isPlayingAnimation = false;
    bool _hasPlayerEnteredRadius = false;
    // Set by OnStart and not cleared again, so a reset that comes earlier does not start a second
    // surfacing.
    bool _started = false;
};

}  // namespace quorvex
