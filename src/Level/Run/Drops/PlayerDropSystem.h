/*
 * Declares the drop system behind IPlayerDropSystem, with its two lists of references. One list
 * holds what lies on the map now, the other holds the glomites created so far, lying or idle. A
 * glomite in use is in both, while other drops appear in the live list alone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Interfaces/IQuorvexSceneSystem.h"
#include "Level/Run/Drops/BakedDropComponent.h"
#include "Level/Run/Drops/BakedDropDataConfiguration.h"

namespace quorvex {

// Places everything that lies on the map to be picked up and keeps the live list the collectors
// read. Glomite objects are pooled per kind and never destroyed; every other drop is made fresh.
class PlayerDropSystem final : public IPlayerDropSystem {
public:
    static constexpr const char* ItemRootName = "Enemy Loot";
    // Half-width of the random offset on each axis: a drop spawned at x 5 lands between 4.8 and
    // 5.2.
    static constexpr float DropScatter = 0.2f;
    // Largest push per axis, in one direction only, unlike DropScatter.
    static constexpr float LuckyChestScatter = 0.4f;
    static constexpr float DebugLuckyChestRange = 1.0f;

    PlayerDropSystem(platform::ObjectRef<BakedDropDataConfiguration> config, std::shared_ptr<IQuorvexSceneSystem> sceneSystem);

    void Initialize() override;
    platform::ObjectRef<platform::GameObject> SpawnLoot(const std::string& itemName, platform::Vector2 spawnPosition,
                                                        bool isChestReplacement) override;
    void SpawnLuckyChest(platform::Vector2 spawnPosition, int32_t forcedArrows) override;
    void RemoveCurrentDrop(platform::ObjectRef<BakedDropComponent> drop) override;
    // Returns a copy, so a caller may call RemoveCurrentDrop while looping over it.
    std::vector<platform::ObjectRef<BakedDropComponent>> GetCurrentDrops() override { return _currentDrops; }
    // Debug variant: picks a random point within DebugLuckyChestRange of the origin on each axis
    // and forces no arrow count.
    void SpawnLuckyChest() override;

    const std::vector<platform::ObjectRef<BakedDropComponent>>& GetDropObjectPoolingList() const {
        return _dropObjectPoolingList;
    }
    platform::Transform* GetItemRoot() const { return _itemRoot.Get(); }

private:
    // Null means that no idle glomite of this size exists and one must be created.
    BakedDropComponent* TakePooledGlomite(BakedDropType type) const;
    BakedDropComponent* CreateDrop(BakedDropType type);
    platform::Vector2 ScatterOffset(BakedDropType type, platform::Vector2 spawnPosition) const;
    void Place(BakedDropComponent& drop, platform::Vector2 spawnPosition);

    platform::ObjectRef<BakedDropDataConfiguration> _config;
    std::shared_ptr<IQuorvexSceneSystem> _sceneSystem;
    std::vector<platform::ObjectRef<BakedDropComponent>> _currentDrops;
    platform::ObjectRef<platform::Transform> _itemRoot;
    // Sizes are mixed in one list, hence the kind check in TakePooledGlomite.
    std::vector<platform::ObjectRef<BakedDropComponent>> _dropObjectPoolingList;
};

}  // namespace quorvex
