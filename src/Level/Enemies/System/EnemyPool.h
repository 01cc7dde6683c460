#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/EnemyBehaviourBase.h"

namespace quorvex {

// The non-boss enemy objects made in a level, kept for reuse: a killed enemy is only deactivated,
// and the next request for its id that is not a wave's takes it again.
class EnemyPool {
public:
    // An inactive object of the id, or null when none is free.
    EnemyBehaviourBase* FindInactive(const std::string& enemyId) const;
    void Add(EnemyBehaviourBase* enemy) { _objects.emplace_back(enemy); }
    int32_t Count() const { return static_cast<int32_t>(_objects.size()); }

private:
    std::vector<platform::ObjectRef<EnemyBehaviourBase>> _objects;
};

}  // namespace quorvex
