/*
 * Checks a fixed table of bundles against the package folder in both directions: each row must
 * load and hold its named asset, and each file under Bundles must be reached from some row. The
 * first test walks the table inside one Runtime whose package folder is the repository content. It
 * requests a load, steps the runtime once, then reads the result. Bundles stay loaded through the
 * loop, so that the cache and the list of loaded bundles can be counted against the collected
 * paths at the end. The second test opens a single badge bundle straight from its file and looks
 * for buttons in its prefab.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "AssetManagement/AssetLocationResolver.h"
#include "AssetManagement/BundleProviders.h"
#include "platform/audio/AudioClip.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/tasks/Tasks.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::ShippedBundlesTest {

using platform::AssetBundle;

namespace {

// One row of the table. Group and name together identify a bundle: "sellx_common" occurs under
// both ClientAssets and SellX, so the name alone is not a key.
struct Shipped {
    AssetLocationGroup group;
    const char* name;
    // An asset the game reads from the bundle, empty when it is read by nothing yet.
    std::string assetPath;
};

// Enemy("dog") gives "Assets/Export/Enemies/dog.prefab". The rows use the same id as bundle name,
// and the test later expects the loaded object to carry that name too.
std::string Enemy(const std::string& id) { return "Assets/Export/Enemies/" + id + ".prefab"; }
// The path comes from the resolver rather than being spelled out, so the gear rows follow whatever
// rule the resolver applies. The id is passed twice: as the asset's name and as the last of its
// path parts.
std::string Gear(const std::string& folder, const std::string& id) {
    return AssetLocationResolver::GetFullPathForAsset({AssetLocationGroup::GearAssets, id, AssetType::GearAsset, {folder, id}});
}

// The strings are built during static initialization, so Gear calls the resolver before a test
// here has created its Runtime. A bundle file added to the package needs a row as well, or the
// directory walk at the end of the first test reports it.
const Shipped kShipped[] = {
    {AssetLocationGroup::ChapterAssets, "antrax", Enemy("antrax")},
    {AssetLocationGroup::ChapterAssets, "bat_swarm", Enemy("bat_swarm")},
    {AssetLocationGroup::ChapterAssets, "bossgladiatorboar", Enemy("bossgladiatorboar")},
    {AssetLocationGroup::ChapterAssets, "bossgoo", Enemy("bossgoo")},
    {AssetLocationGroup::ChapterAssets, "bossrat", Enemy("bossrat")},
    {AssetLocationGroup::ChapterAssets, "dog", Enemy("dog")},
    {AssetLocationGroup::ChapterAssets, "golem_boss", Enemy("golem_boss")},
    {AssetLocationGroup::ChapterAssets, "onehead", Enemy("onehead")},
    {AssetLocationGroup::ChapterAssets, "pigman", Enemy("pigman")},
    {AssetLocationGroup::ChapterAssets, "pigman_elite", Enemy("pigman_elite")},
    {AssetLocationGroup::ChapterAssets, "slime", Enemy("slime")},
    {AssetLocationGroup::ChapterAssets, "slime_elite", Enemy("slime_elite")},
    {AssetLocationGroup::ChapterAssets, "tetanos", Enemy("tetanos")},
    {AssetLocationGroup::ChapterAssets, "tetanos_elite", Enemy("tetanos_elite")},
    {AssetLocationGroup::ChapterAssets, "twohead", Enemy("twohead")},
    {AssetLocationGroup::ChapterAssets, "witch", Enemy("witch")},
    {AssetLocationGroup::ChapterAssets, "witchman", Enemy("witchman")},
    {AssetLocationGroup::ChapterAssets, "wormeye", Enemy("wormeye")},
    {AssetLocationGroup::ChapterAssets, "zombiebasic", Enemy("zombiebasic")},
    {AssetLocationGroup::ChapterAssets, "forest_endless_quorvex", "Assets/Export/Chapters/Quorvex/forest_endless_quorvex.prefab"},
    {AssetLocationGroup::ChapterAssets, "ruins_contained_quorvex", "Assets/Export/Chapters/Quorvex/ruins_contained_quorvex.prefab"},
    {AssetLocationGroup::ChapterAssets, "swamp_endless_quorvex", "Assets/Export/Chapters/Quorvex/swamp_endless_quorvex.prefab"},
    {AssetLocationGroup::ChapterAssets, "forest_endless_meta", "Assets/Export/Chapters/Meta/forest_endless_meta.prefab"},
    {AssetLocationGroup::ChapterAssets, "ruins_contained_meta", "Assets/Export/Chapters/Meta/ruins_contained_meta.prefab"},
    {AssetLocationGroup::ChapterAssets, "swamp_endless_meta", "Assets/Export/Chapters/Meta/swamp_endless_meta.prefab"},
    {AssetLocationGroup::ClientAssets, "sellx_common", ""},
    {AssetLocationGroup::ClientAssets, "soundbank_common", "Assets/Export/Audio/ui_button_tap.asset"},
    {AssetLocationGroup::ClientAssets, "soundbank_quorvex", "Assets/Export/Audio/player_hit.asset"},
    {AssetLocationGroup::GearAssets, "axe", Gear("Weapons", "axe")},
    {AssetLocationGroup::GearAssets, "bat", Gear("Weapons", "bat")},
    {AssetLocationGroup::GearAssets, "boots", Gear("Footwear", "boots")},
    {AssetLocationGroup::GearAssets, "cap", Gear("Headwear", "cap")},
    {AssetLocationGroup::GearAssets, "gloves", Gear("Handwear", "gloves")},
    {AssetLocationGroup::GearAssets, "goggles", Gear("Eyewear", "goggles")},
    {AssetLocationGroup::GearAssets, "greychestwear", Gear("Chestwear", "greychestwear")},
    {AssetLocationGroup::GearAssets, "greyeyewear", Gear("Eyewear", "greyeyewear")},
    {AssetLocationGroup::GearAssets, "greyfootwear", Gear("Footwear", "greyfootwear")},
    {AssetLocationGroup::GearAssets, "greyhandwear", Gear("Handwear", "greyhandwear")},
    {AssetLocationGroup::GearAssets, "greyheadwear", Gear("Headwear", "greyheadwear")},
    {AssetLocationGroup::GearAssets, "greylegwear", Gear("Legwear", "greylegwear")},
    {AssetLocationGroup::GearAssets, "hammer", Gear("Weapons", "hammer")},
    {AssetLocationGroup::GearAssets, "handgun", Gear("Weapons", "handgun")},
    {AssetLocationGroup::GearAssets, "pants", Gear("Legwear", "pants")},
    {AssetLocationGroup::GearAssets, "vest", Gear("Chestwear", "vest")},
    {AssetLocationGroup::SellX, "sellx_common", ""},
    {AssetLocationGroup::SellX, "sellx_offer_popup", "Assets/Export/Templates/sellx_offer_popup.prefab"},
    {AssetLocationGroup::SellX, "sellx_quests", "Assets/Export/Templates/sellx_quests.prefab"},
    {AssetLocationGroup::SellX, "badge_spring", "Assets/Export/Badges/badge_spring.prefab"},
    {AssetLocationGroup::SellX, "sellx_calendar", "Assets/Export/Templates/sellx_calendar.prefab"},
};

}  // namespace

TEST(ShippedBundles, EveryListedBundleLoadsFromThePackageWithTheAssetsTheGameReads) {
    // The lambda fills in the options first because the runtime takes them through its
    // constructor.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    BuiltinAssetBundleProvider provider;
    std::set<std::string> listed;
    for (const auto& shipped : kShipped) {
        const AssetBundleLocation location{shipped.name, shipped.group};
        SCOPED_TRACE(location.ToString());
        // The collected paths are relative to the package folder. They are compared as plain text
        // with the files on disk below, so their form has to match what the directory walk
        // produces.
        listed.insert(AssetBundlePaths::GetLocalPathFromLocation(location));
        // The ASSERT checks in this loop leave the whole test at the first failure, so the rows
        // after a broken one are not tried. The trace above tells which row it was.
        ASSERT_TRUE(provider.IsAvailable(location));
        auto load = provider.GetAssetBundle(location, {});
        // One step of a sixtieth of a second has to be enough to finish the load, since the next
        // line asserts completion without waiting for further frames.
        runtime.Step(1.0 / 60);
        ASSERT_TRUE(load.IsCompleted());
        auto bundle = load.GetResult();
        ASSERT_TRUE(bundle);
        // Named after the location, so that the two "sellx_common" bundles can be loaded together.
        EXPECT_EQ(bundle->name(), location.ToString());
        // Sound banks hold clips instead of prefabs and are told apart by prefix alone:
        // "soundbank_common" takes the clip branch, "sellx_common" does not.
        const bool sounds = std::string(shipped.name).starts_with("soundbank_");
        if (sounds) {
            EXPECT_TRUE(bundle->LoadAsset<platform::AudioClip>(shipped.assetPath));
            // The counts agree only if each asset name in the bank yields a clip, so an asset of
            // another type among them fails here.
            EXPECT_EQ(bundle->LoadAllAssets<platform::AudioClip>().size(), bundle->AssetNames().size());
        } else if (!shipped.assetPath.empty()) {
            // Rows with an empty path reach neither branch. For them only the load and the
            // bundle's name are checked.
            auto asset = bundle->LoadAsset<platform::GameObject>(shipped.assetPath);
            ASSERT_TRUE(asset);
            // Bundle name and prefab name have to be equal, so renaming one without the other
            // fails here. Clips are exempt: "soundbank_common" is checked through ui_button_tap.
            EXPECT_EQ(asset->name, shipped.name);
        }
    }
    // Distinct paths are counted, not rows. Nothing is unloaded in the loop, so the cache and the
    // static list of loaded bundles must both match the set; a bundle left loaded from elsewhere
    // would spoil the second count.
    EXPECT_EQ(listed.size(), static_cast<size_t>(BundleCacheBuiltin().GetCacheSize()));
    EXPECT_EQ(platform::AssetBundle::GetAllLoadedAssetBundles().size(), listed.size());

    // Nothing is shipped that the package list does not name, since it would never be read.
    const auto folder = support::RepoContentFolder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "Bundles")) {
        // The recursive walk also yields the group and platform directories, which have no row of
        // their own.
        if (!file.is_regular_file()) continue;
        // Taken relative to the package folder, not to Bundles, so a path keeps its "Bundles/"
        // start. generic_string puts forward slashes in it on every platform.
        const auto relative = std::filesystem::relative(file.path(), folder).generic_string();
        EXPECT_TRUE(listed.contains(relative)) << relative;
    }
}

// A badge's picture is laid over the badge's own button: a button of the picture's would take the
// taps meant for the badge, and the badge would never open what it stands for.
TEST(ShippedBundles, ABadgePictureLeavesItsTapsToTheBadge) {
    // Declared before the bundle and the picture, so it is destroyed after them.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.packageDataFolder = support::RepoContentFolder();
        return options;
    }()};
    // The file is named in full and the result is used at once: there is no provider, no cache
    // check and no runtime step on this path.
    auto bundle = AssetBundle::LoadFromFileNow(support::RepoContentFolder() / "Bundles" / "Android" / "SellX" / "badge_spring");
    ASSERT_TRUE(bundle.Get());
    auto picture = bundle->LoadAsset<platform::GameObject>("Assets/Export/Badges/badge_spring.prefab");
    ASSERT_TRUE(picture.Get());
    EXPECT_TRUE(picture->FindAllInChildren<platform::Button>(true).empty());
    // The first test counts all loaded bundles, so one left open here could disturb that count if
    // the tests ran in another order or were repeated.
    bundle->Unload(true);
}

}  // namespace quorvex::tests::ShippedBundlesTest
