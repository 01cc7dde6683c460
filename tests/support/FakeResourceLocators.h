#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include "Utils/IResourceLocatorsController.h"

namespace fakes {

// Reward targets a test places: one transform per locator (null until placed), `named` for any
// GetLocator, and `center`. The conversions hand the position back, or, with shiftConversions,
// move it 100 (camera) or 200 (canvas) along x at the depth asked for, so that each space shows.
class ResourceLocators final : public quorvex::IResourceLocatorsController {
public:
    bool inUiSpace = true;
    bool shiftConversions = false;
    platform::Vector3 center{};
    platform::Transform* energy = nullptr;
    platform::Transform* coins = nullptr;
    platform::Transform* gems = nullptr;
    platform::Transform* experience = nullptr;
    platform::Transform* remnant = nullptr;
    platform::Transform* character = nullptr;
    platform::Transform* store = nullptr;
    platform::Transform* meta = nullptr;
    platform::Transform* evolve = nullptr;
    platform::Transform* named = nullptr;

    // Gives every locator an object of its own ("Locator0" ...), in the order energy, coins, gems,
    // experience, remnant, character, store, meta, evolve: the first at `first`, each next one
    // `step` further, so that a mix-up shows.
    void PlaceEach(platform::Vector3 first, platform::Vector3 step) {
        platform::Vector3 at = first;
        int index = 0;
        for (auto* slot : {&energy, &coins, &gems, &experience, &remnant, &character, &store, &meta, &evolve}) {
            *slot = platform::GameObject::Create("Locator" + std::to_string(index++))->transform();
            (*slot)->SetPosition(at);
            at = at + step;
        }
    }
    // Points every locator, and GetLocator, at one object at `at`.
    void PlaceAll(platform::Vector3 at) {
        auto* target = platform::GameObject::Create("RewardTarget")->transform();
        target->SetPosition(at);
        for (auto* slot : {&energy, &coins, &gems, &experience, &remnant, &character, &store, &meta, &evolve, &named})
            *slot = target;
    }

    bool IsInUISpace() const override { return inUiSpace; }
    platform::Vector3 TransformWorldToUICamera(platform::Vector3 pos, float zLayer) const override {
        return shiftConversions ? platform::Vector3{pos.x + 100, pos.y, zLayer} : pos;
    }
    platform::Vector3 TransformWorldToUICanvas(platform::RectTransform*, platform::Vector3 pos,
                                               float zLayer) const override {
        return shiftConversions ? platform::Vector3{pos.x + 200, pos.y, zLayer} : pos;
    }
    platform::Vector3 GetCenterPosition() const override { return center; }
    platform::Transform* GetEnergyLocator() const override { return energy; }
    platform::Transform* GetCoinsLocator() const override { return coins; }
    platform::Transform* GetGemsLocator() const override { return gems; }
    platform::Transform* GetExperienceLocator() const override { return experience; }
    platform::Transform* GetRemnantLocator() const override { return remnant; }
    platform::Transform* GetCharacterButtonLocator() const override { return character; }
    platform::Transform* GetStoreButtonLocator() const override { return store; }
    platform::Transform* GetMetaButtonLocator() const override { return meta; }
    platform::Transform* GetEvolveButtonLocator() const override { return evolve; }
    platform::Transform* GetLocator(std::string_view, std::string_view) const override { return named; }
};

}  // namespace fakes
