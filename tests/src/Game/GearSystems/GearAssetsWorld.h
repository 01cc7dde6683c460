/*
 * Builds the in-memory surroundings in which gear tests run a GearAssetsSystem: packed gear
 * bundles, a gear table held in a map, a profile from the player-state harness, and fakes for
 * analytics and the spinner. A test fills or extends the world, calls Make for a system over those
 * shared objects, then inspects the profile or the recorded analytics events. Systems made from
 * one world therefore see the same profile, bundles and gear rows. Asynchronous work advances only
 * when the harness runtime is stepped, which Settle does.
 */
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "AssetManagement/AssetService.h"
#include "Game/GearSystems/GearAssetsSystem.h"
#include "Game/GearSystems/GearProxyService.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeBusySpinner.h"
#include "support/FakeGameAnalytics.h"
#include "support/FakeTimingService.h"

namespace gearassets {

using namespace quorvex;
using platform::AssetBundle;
using platform::ObjectRef;
using platform::Task;

// A gear bundle in memory: one picture per rarity and element for each use, optionally without
// gear references, with a setter and a hair table for headwear of Epic and above.
inline ObjectRef<AssetBundle> GearBundle(const std::string& id, const std::string& folder, bool withReferences = true) {
    using Json = nlohmann::ordered_json;
    // The same name goes into the sprite references and into Pack. A reference reads bundle,
    // colon, path, as in "GearAssets/cap:Assets/Export/Gears/Headwear/Sprites/cap_3_1.png", so it
    // must repeat the entry's path exactly.
    const std::string bundle = "GearAssets/" + id;
    std::vector<AssetBundle::Entry> entries;
    Json rarities = Json::array();
    for (int rarity = 0; rarity < 6; ++rarity) {
        Json elements = Json::array();
        for (int element = 0; element < 4; ++element) {
            const std::string name = id + "_" + std::to_string(rarity) + "_" + std::to_string(element);
            const std::string path = "Assets/Export/Gears/" + folder + "/Sprites/" + name + ".png";
            entries.push_back({path, "Sprite", Json{{"kind", "sprite"}, {"name", name}, {"rect", {0, 0, 8, 8}}}});
            elements.push_back(Json{{"sprites", Json::array({Json{{"$asset", bundle + ":" + path}}})}});
        }
        rarities.push_back(Json{{"elementReferences", Json{{"keys", {0, 1, 2, 3}}, {"values", elements}}}});
    }
    // The six keys pair by position with the six rarity rows built above. All three uses then
    // share this one table, so a picture's name tells its rarity and element but not its use.
    const Json perUse = Json{{"refData", Json{{"keys", {0, 1, 2, 3, 4, 5}}, {"values", rarities}}}};
    Json components = Json::array();
    if (withReferences) {
        const Json uses = Json{{"keys", {0, 1, 2}}, {"values", {perUse, perUse, perUse}}};
        components.push_back(Json{{"type", "GearReferencesProvider"}, {"_elementReferences", uses}});
    }
    // The test is on the folder name, "Weapons", which differs from the gear type "Weapon" used in
    // the gear rows.
    if (folder != "Weapons") components.push_back(Json{{"type", "CharacterGearSetter"}, {"_position", {0, 0.4}}, {"_scale", {1, 1}}});
    if (folder == "Headwear") {
        // Only keys 0 and 3 have an entry: hair shows at 0 and is hidden at 3.
        const Json hair = Json{{"keys", {0, 3}}, {"values", {Json{{"isHairHidden", false}}, Json{{"isHairHidden", true}}}}};
        components.push_back(Json{{"type", "HeadwearHairHandlingProvider"}, {"_hairInfos", hair}});
    }
    // The prefab takes a copy of the component list, so every component has to be added before
    // this point.
    entries.push_back({"Assets/Export/Gears/" + folder + "/" + id + ".prefab", "GameObject",
                       Json{{"kind", "prefab"}, {"name", id}, {"root", Json{{"name", id}, {"components", components}}}}});
    const std::string text = AssetBundle::Pack(bundle, entries);
    return AssetBundle::LoadFromBytesNow(std::vector<uint8_t>(text.begin(), text.end()));
}

// Serves rows straight from a public map that tests edit at will. The subscription it hands out is
// empty and the handler is dropped, so a change to the map is never announced; it shows at the
// next GetData.
class FakeGearData final : public GearAssetsSystem::GearDataSource {
public:
    std::map<std::string, GearData> data;
    platform::Subscription SubscribeOnDataChanged(DataChangedHandler) override { return {}; }
    GearData GetData(const std::string& key) override {
        auto it = data.find(key);
        // An unknown key throws instead of giving an empty row, so a test must register each gear
        // it lets the system look up.
        if (it == data.end()) throw platform::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
        return it->second;
    }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(data.size()); }
    bool IsAvailable() override { return true; }
};

// The gear-assets system over a real profile, bundles in memory and the real asset service.
struct GearAssetsWorld {
    // Members are built in the order written: the profile comes from the harness, and the asset
    // service takes the bundles, so both sources have to stand above their users.
    test_support::PlayerStateHarness harness;
    std::shared_ptr<PlayerStateSystem> profile{harness.Make()};
    std::shared_ptr<fakes::AssetBundles> bundles = std::make_shared<fakes::AssetBundles>();
    std::shared_ptr<FakeGearData> gearData = std::make_shared<FakeGearData>();
    std::shared_ptr<fakes::GameAnalytics> analytics = std::make_shared<fakes::GameAnalytics>();
    std::shared_ptr<fakes::BusySpinner> spinner = std::make_shared<fakes::BusySpinner>();
    std::shared_ptr<GearProxyService> proxy = std::make_shared<GearProxyService>();
    std::shared_ptr<AssetService> assets = std::make_shared<AssetService>(bundles, std::make_shared<support::FakeTimingService>());

    GearAssetsWorld() {
        // The fake finds a bundle by the short id, while the name packed inside carries the
        // "GearAssets/" prefix.
        bundles->bundles["handgun"] = GearBundle("handgun", "Weapons");
        bundles->bundles["cap"] = GearBundle("cap", "Headwear");
        gearData->data["handgun"] = GearData{"handgun", "Weapon", {}, {}};
        gearData->data["cap"] = GearData{"cap", "Headwear", {}, {}};
    }

    // Each call gives a new system over the same objects, so a second one starts with the gear the
    // first has already stored.
    std::shared_ptr<GearAssetsSystem> Make() {
        return std::make_shared<GearAssetsSystem>(profile, bundles, gearData, analytics, spinner, proxy, assets);
    }

    // Puts gear into the profile directly, without a GearAssetsSystem taking part. The item gets
    // level 1 and false in the field that WeightedGearGrantTest expects to be true for granted
    // gear.
    PlayerStateGearData Own(const std::string& id, const std::string& assetId, const std::string& rarity = "common",
                            const std::string& type = "Weapon", const std::string& element = "plant") {
        return profile->AddGearData(PlayerStateGearData{id, assetId, rarity, type, element, 1, false, 0});
    }

    // Only builds the request; nothing is owned until the caller passes it to a system. The rarity
    // travels as the item's key.
    GetGearAndAddToPlayerStateRequest Grant(const std::string& assetId, const std::string& rarity, const std::string& element,
                                            int32_t level = 0) {
        auto item = std::make_shared<GearResourceItem>();
        item->AssetId = assetId;
        item->SetKey(rarity);
        item->ElementType = element;
        return GetGearAndAddToPlayerStateRequest{item, level, "crate", 0};
    }

    // Steps at most 20 frames by default, a third of a simulated second, and none if the task has
    // already ended. Running out of frames is not reported, so the caller has to check the task
    // itself.
    template <typename T>
    void Settle(const Task<T>& task, int frames = 20) {
        for (int frame = 0; frame < frames && !task.IsCompleted(); ++frame) harness.runtime.Step(1.0 / 60);
    }

    int Count(const std::string& eventName) const {
        int count = 0;
        for (const auto& [name, properties] : analytics->events) count += name == eventName;
        return count;
    }
};

}  // namespace gearassets
