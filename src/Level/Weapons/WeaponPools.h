#pragma once

#include <vector>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace quorvex {

class EnemyBehaviourBase;

// Weapon projectile pools grow and never shrink: the newest idle member is reused first.
template <typename T>
T* FindIdleInPool(const std::vector<platform::ObjectRef<T>>& pool) {
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
        if (auto* member = it->Get(); member && member->IsAvailableForReuse()) return member;
    return nullptr;
}

// Makes a new member from the template, reporting its hits to the weapon for as long as the
// weapon lives, and keeps it in the pool.
template <typename T, typename Weapon>
T* InstantiateIntoPool(std::vector<platform::ObjectRef<T>>& pool, T* prefab, platform::Transform* parent, Weapon* weapon,
                       void (Weapon::*onHit)(EnemyBehaviourBase*)) {
    T* made = platform::Instantiate(prefab, parent);
    auto self = platform::ObjectRef<Weapon>(weapon);
    made->Inject([self, onHit](EnemyBehaviourBase* enemy) {
        if (auto* owner = self.Get()) (owner->*onHit)(enemy);
    });
    pool.emplace_back(made);
    return made;
}

}  // namespace quorvex
