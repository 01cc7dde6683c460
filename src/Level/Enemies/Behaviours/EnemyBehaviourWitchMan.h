#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/SerializableDictionary.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRegular.h"

namespace quorvex {

class EnemyBehaviourWitch;

// The enemy system's own list of active witches; it changes as they spawn and die.
using WitchList = std::vector<platform::ObjectRef<EnemyBehaviourWitch>>;

// A melee enemy that keeps the witches shielded by living, and shows the link with a trail that
// flies from it to each active witch in turn.
class EnemyBehaviourWitchMan : public EnemyBehaviourMelee {
public:
    static constexpr float TrailSpeed = 2.3f;
    static constexpr float TrailArrivalDistance = 0.1f;
    static constexpr float TrailPauseSeconds = 0.2f;

    platform::ObjectRef<platform::TrailRenderer> _witchTrail;
    platform::SerializableDictionary<ElementType, platform::ObjectRef<platform::Material>> _trailElementMaterials;

    // Starts the pointing loop unless one runs; a running loop reads the list at each pass.
    void UpdateListOfActiveWitches(std::shared_ptr<WitchList> listOfActiveWitches);
    platform::Task<> StartPointingWitch(platform::CancellationToken cancellationToken);
    void OnStateChanged(State state) override;
    bool IsPointing() const { return _isPointing; }
    const std::shared_ptr<WitchList>& GetListOfActiveWitches() const { return _listOfActiveWitches; }

    static void DescribeFields(platform::Fields<EnemyBehaviourWitchMan>& fields);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // One flight of the trail from the witch man to the witch, and the pause after it.
    platform::Task<> FlyTrailTo(EnemyBehaviourWitch* witch, const platform::CancellationToken& token);

    std::shared_ptr<WitchList> _listOfActiveWitches;
    bool _isPointing = false;
    std::optional<platform::CancellationTokenSource> _pointingCts;
};

}  // namespace quorvex
