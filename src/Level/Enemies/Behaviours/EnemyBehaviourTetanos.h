#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"
#include "Level/Enemies/Behaviours/TetanosSpike.h"

namespace quorvex {

// A melee enemy that lays one spike trap where it stands some gameplay seconds into each life.
class EnemyBehaviourTetanos : public EnemyBehaviourMelee {
public:
    using SpikeTemplates = platform::SerializableDictionary<ElementType, platform::ObjectRef<TetanosSpike>>;

    SpikeTemplates _tetanosSpike;
    SpikeTemplates _tetanosSpikeElite;

    void ResetForReuse(ElementType elementType) override;
    // Lays the life's spike after a random wait; the tetanos's death does not end the wait.
    platform::Task<> StartSpawnTraps(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<EnemyBehaviourTetanos>& fields);

protected:
    void OnStart() override;

private:
    void StartLaying(const char* context);
};

}  // namespace quorvex
