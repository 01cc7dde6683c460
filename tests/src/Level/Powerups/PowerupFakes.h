#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Powerups/IActivePowerupComponent.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/ParentOverrider.h"
#include "Utils/IRandomSource.h"
#include "support/FakeSoundHandlers.h"

namespace quorvex::powerupfakes {

class FakeDrops : public IPlayerDropSystem {
public:
    void Initialize() override {}
    platform::ObjectRef<platform::GameObject> SpawnLoot(const std::string& itemName, platform::Vector2 position,
                                                        bool isChestReplacement) override {
        loot.push_back({itemName, position, isChestReplacement});
        return nullptr;
    }
    void SpawnLuckyChest(platform::Vector2, int32_t) override {}
    void RemoveCurrentDrop(platform::ObjectRef<BakedDropComponent>) override {}
    std::vector<platform::ObjectRef<BakedDropComponent>> GetCurrentDrops() override { return {}; }
    void SpawnLuckyChest() override {}

    struct Loot {
        std::string name;
        platform::Vector2 position;
        bool isChestReplacement;
    };
    std::vector<Loot> loot;
};

// Moves the object to a root of the scene keeping its world position, and back.
class FakeOverrider : public ParentOverriderHandler, public ReparentOverriderHandler {
public:
    ParentOverriderResponse Invoke(const ParentOverriderRequest& request) override {
        ++detached;
        if (auto* moved = request.objectTransform.Get()) moved->SetParent(nullptr, true);
        return {};
    }
    ReparentOverriderResponse Invoke(const ReparentOverriderRequest& request) override {
        ++reattached;
        if (auto* moved = request.objectTransform.Get()) moved->SetParent(request.oldParent.Get(), true);
        return {};
    }
    int detached = 0;
    int reattached = 0;
};

// Hands out the queued draws, then 0.5.
class QueuedRandom : public IRandomSource {
public:
    int32_t seed() const override { return 0; }
    uint32_t callCounter() const override { return 0; }
    float NextFloat() override {
        if (draws.empty()) return 0.5f;
        const float next = draws.front();
        draws.pop_front();
        return next;
    }
    float NextFloat(float min, float max) override { return min + (max - min) * NextFloat(); }
    int32_t NextInt() override { return 0; }
    int32_t NextInt(int32_t min, int32_t) override { return min; }
    std::shared_ptr<IRandomSource> Clone() const override { return nullptr; }

    std::deque<float> draws;
};

}  // namespace quorvex::powerupfakes
