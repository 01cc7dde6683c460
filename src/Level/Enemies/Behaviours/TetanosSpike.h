#pragma once

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/EnemyConfiguration.h"

namespace quorvex {

class EnemyBehaviourBase;
class IGameplayFreezeService;

// The trap a tetanos leaves: grows out of the ground, then waits. The player's contact or the
// end of its tetanos makes it retract once and disappear a gameplay second after the retraction.
class TetanosSpike : public platform::Component {
public:
    static constexpr float RemoveDelaySeconds = 1.0f;

    platform::ObjectRef<platform::BoxCollider2D> _boxCollider2D;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _triggerTimelineAsset;

    TetanosSpike() = default;
    // A copy takes the template's settings only.
    TetanosSpike(const TetanosSpike& other)
        : platform::Component(other),
          _boxCollider2D(other._boxCollider2D),
          _playableDirector(other._playableDirector),
          _triggerTimelineAsset(other._triggerTimelineAsset) {}

    // Fixes the damage from the tetanos's attack now and starts watching the tetanos.
    void Inject(platform::ObjectRef<EnemyConfiguration> enemyConfiguration, EnemyBehaviourBase* enemyBehaviourTetanos,
                IGameplayFreezeService* gameplayFreezeService);
    float GetAtkValue() const { return _atkValue; }
    bool IsRetracting() const { return _alreadyDying; }

    platform::Task<> StartTriggerAnimation(EnemyBehaviourBase* enemyBehaviourTetanos,
                                           platform::CancellationToken cancellationToken);
    platform::Task<> DoIntroAnimation(platform::CancellationToken cancellationToken);
    // Runs once; a second request does nothing.
    platform::Task<> DoTriggerOutAnimation(platform::CancellationToken cancellationToken);

    float GetGameplayDeltaTime() const;
    platform::Task<> DelayGameplaySeconds(float seconds, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<TetanosSpike>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    platform::ObjectRef<EnemyConfiguration> _enemyConfiguration;
    bool _alreadyDying = false;
    float _atkValue = 0.0f;
    IGameplayFreezeService* _gameplayFreezeService = nullptr;
};

}  // namespace quorvex
