#pragma once

#include <memory>
#include <vector>

#include "platform/core/SerializableDictionary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourRange.h"

namespace quorvex {

class EnemyBehaviourWitchMan;

// The enemy system's own list of active witch men; it changes as they spawn and die.
using WitchManList = std::vector<platform::ObjectRef<EnemyBehaviourWitchMan>>;

// A ranged enemy that takes no health while any witch man lives.
class EnemyBehaviourWitch : public EnemyBehaviourRange {
public:
    // The frames of a shield's sprite-sheet animation.
    struct ShieldData {
        std::vector<platform::ObjectRef<platform::Sprite>> shieldSprites;

        static void DescribeFields(platform::Fields<ShieldData>& fields);
    };

    platform::ObjectRef<platform::ParticleSystem> _overShieldParticleSystem;
    platform::ObjectRef<platform::ParticleSystem> _underShieldParticleSystem;
    platform::SerializableDictionary<ElementType, ShieldData> _overShieldSpriteElements;
    platform::SerializableDictionary<ElementType, ShieldData> _underShieldSpriteElements;

    // The shield is re-evaluated only here: up exactly when the list holds a witch man.
    void UpdateListOfActiveWitchMans(std::shared_ptr<WitchManList> listOfActiveWitchMans);
    void ActiveWitchShield();
    void DeactivateWitchShield();
    const std::shared_ptr<WitchManList>& GetListOfActiveWitchMans() const { return _listOfActiveWitchMans; }

    static void DescribeFields(platform::Fields<EnemyBehaviourWitch>& fields);

protected:
    void OnStart() override;

private:
    std::shared_ptr<WitchManList> _listOfActiveWitchMans;
};

}  // namespace quorvex
