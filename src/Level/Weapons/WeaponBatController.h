/*
 * Adds a pooled flame effect to the melee weapon base. Flames are held as scene references in two
 * containers, a queue for the pool and an ordered set for the active ones, and the read-only
 * accessors expose them. The parent transform comes in through Inject, while the prefab and the
 * damage tuning are public fields. ThrowFlames is a task with its own cancellation token, and
 * OnFlameHit receives a token for the flame.
 */
#pragma once

#include <deque>
#include <memory>
#include <set>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Weapons/WeaponComponentMelee.h"

namespace quorvex {

class EnemyBehaviourBase;
class PlayerSweepComponent;

// The bat: a regular melee weapon whose evolution lights a one-second patch of flames after every
// swing; enemies walking into it burn until it goes out.
class WeaponBatController : public WeaponComponentMelee {
public:
    WeaponBatController() = default;
    // Declared by hand because the unique_ptr member would leave an implicit copy constructor
    // deleted.
    WeaponBatController(const WeaponBatController& other);

    platform::ObjectRef<platform::Transform> _evolutionFlamesPrefab;
    float _delayFlamesDOT = 0.25f;
    float _flamesDamagePercentage = 0.25f;
    int32_t _flamePoolSize = 5;

    void Inject(platform::ObjectRef<platform::Transform> particleSystemParent) {
        _particleSystemParent = std::move(particleSystemParent);
    }
    void InitializeEvolutionFlames();
    platform::Transform* GetFlameFromPool();
    void ReturnFlameToPool(platform::Transform* flame);
    platform::Task<> ThrowFlames(platform::Vector3 hitPosition, platform::ObjectRef<PlayerSweepComponent> sweep,
                                 platform::CancellationToken token);
    void OnFlameHit(EnemyBehaviourBase* enemy, platform::CancellationToken flameToken);
    void CleanUp();

    size_t PooledFlameCount() const { return _flamePool.size(); }
    size_t ActiveFlameCount() const { return _activeFlames.size(); }
    const std::deque<platform::ObjectRef<platform::Transform>>& GetFlamePool() const { return _flamePool; }

    static void DescribeFields(platform::Fields<WeaponBatController>& fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::ObjectRef<platform::Transform> _particleSystemParent;
    std::unique_ptr<platform::CancellationTokenSource> _controllerCts;
    std::deque<platform::ObjectRef<platform::Transform>> _flamePool;
    // The comparator type is a plain function pointer, so the initialiser has to supply the
    // function; a default-built set would call through null. Two references with the same raw()
    // count as one entry.
    std::set<platform::ObjectRef<platform::Transform>, bool (*)(const platform::ObjectRef<platform::Transform>&,
                                                                 const platform::ObjectRef<platform::Transform>&)>
        _activeFlames{[](const platform::ObjectRef<platform::Transform>& a,
                         const platform::ObjectRef<platform::Transform>& b) { return a.raw() < b.raw(); }};
};

}  // namespace quorvex
