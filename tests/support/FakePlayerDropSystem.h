#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

#include "Level/Interfaces/IPlayerDropSystem.h"

namespace fakes {

// The level's drops, recording what is spawned and removed. Loot spawns nothing unless
// `spawnObjects` is set, when each is a game object of the item's name at its position; `clock`,
// when set, stamps each loot with the time it fell.
class PlayerDropSystem final : public quorvex::IPlayerDropSystem {
public:
    struct Loot {
        std::string name;
        platform::Vector2 position;
        bool isChestReplacement = false;
        double time = 0;
    };

    bool spawnObjects = false;
    std::function<double()> clock;

    int initialized = 0;
    std::vector<Loot> loot;
    std::vector<std::pair<platform::Vector2, int32_t>> luckyChests;
    int plainLuckyChests = 0;
    std::vector<const quorvex::BakedDropComponent*> removed;

    void Initialize() override { ++initialized; }
    platform::ObjectRef<platform::GameObject> SpawnLoot(const std::string& itemName, platform::Vector2 position,
                                                        bool isChestReplacement) override {
        loot.push_back({itemName, position, isChestReplacement, clock ? clock() : 0.0});
        if (!spawnObjects) return nullptr;
        auto* object = platform::GameObject::Create(itemName);
        object->transform()->SetPosition({position.x, position.y, 0});
        return object;
    }
    void SpawnLuckyChest(platform::Vector2 position, int32_t forcedArrows) override {
        luckyChests.push_back({position, forcedArrows});
    }
    void RemoveCurrentDrop(platform::ObjectRef<quorvex::BakedDropComponent> drop) override {
        removed.push_back(drop.raw());
    }
    std::vector<platform::ObjectRef<quorvex::BakedDropComponent>> GetCurrentDrops() override { return {}; }
    void SpawnLuckyChest() override { ++plainLuckyChests; }
};

}  // namespace fakes
