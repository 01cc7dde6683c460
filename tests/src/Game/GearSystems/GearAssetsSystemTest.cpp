/*
 * Checks how owned gear gets its bundles and pictures, and how granted gear enters the profile.
 * Each test sets up a GearAssetsWorld with a profile, gear data, bundles, a spinner and analytics,
 * then has it make the system under test. Loads are tasks that must be settled before their
 * results are read, and GetResult rethrows what went wrong. The system's two dictionaries are
 * keyed by whole gear records, so a changed profile and the dictionaries can disagree until they
 * are rewritten, and several tests look at just that gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <regex>

#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/tasks/WhenAll.h"

#include "GearAssetsWorld.h"

using namespace gearassets;

namespace quorvex::tests::GearAssetsSystemTest {

namespace {

// regex_match has to cover the whole text, so extra characters fail, and upper-case digits do too.
// The static pattern is built once, on the first call.
bool IsLowerCaseGuid(const std::string& id) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(id, guid);
}

// Checks more than the value: at throws when the property is missing, and any_cast throws unless
// the stored type is exactly T. A number sent as another integer type than int32_t would therefore
// fail the test.
template <typename T>
T Property(const AnyMap& properties, const std::string& name) {
    return std::any_cast<T>(properties.at(name));
}

}  // namespace

TEST(GearAssetsSystem, TheStarterWeaponIsTrackedOnlyUntilAChapterIsPassed) {
    GearAssetsWorld world;
    world.Own("g1", "bananagun");

    auto beforeFirstChapter = world.Make();
    EXPECT_EQ(beforeFirstChapter->GetOwnedRewardGearBundles().Count(), 1u);

    world.profile->TryMoveToNextChapter(9);
    // A second system is made because the comparison is between the lists each one has right after
    // its creation, before and after the move to the next chapter.
    auto afterFirstChapter = world.Make();
    EXPECT_EQ(afterFirstChapter->GetOwnedRewardGearBundles().Count(), 0u);
}

// A level-up yields a record that no longer equals the old key, so a lookup with the new record
// finds nothing until UpdateGearDictionaries replaces the keys. Both copies are kept here to query
// with each.
TEST(GearAssetsSystem, ChangedRecordsMatchAgainOnlyAfterTheDictionariesAreRewritten) {
    GearAssetsWorld world;
    const PlayerStateGearData gun = world.Own("g1", "handgun");
    const PlayerStateGearData cap = world.Own("g2", "cap", "epic", "Headwear", "fire");
    auto system = world.Make();
    auto load = system->TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken::None());
    world.Settle(load);
    ASSERT_TRUE(load.IsCompleted());
    load.GetResult();
    ASSERT_TRUE(system->AreAllOwnedRewardGearAssetsLoaded());
    // Kept to compare later: the same picture must be found under the new key, which shows that
    // the rewrite moves it and does not load another.
    const ObjectRef<platform::Sprite> picture = *system->GetOwnedRewardGearLoadedAssets().Find(gun);
    ASSERT_TRUE(picture);

    world.profile->UpdateGearLevel(gun);
    PlayerStateGearData levelled = world.profile->GetSpecificGear("g1");
    EXPECT_TRUE(system->GetOwnedRewardGearLoadedAssets().Contains(gun)) << "the old record until the rewrite";
    EXPECT_FALSE(system->GetOwnedRewardGearLoadedAssets().Contains(levelled));

    system->UpdateGearDictionaries();
    ASSERT_TRUE(system->GetOwnedRewardGearLoadedAssets().Contains(levelled));
    EXPECT_EQ(system->GetOwnedRewardGearLoadedAssets().Find(levelled)->Get(), picture.Get());
    EXPECT_FALSE(system->GetOwnedRewardGearLoadedAssets().Contains(gun));
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Entries().front().first.gearData, levelled);

    // Removes the cap from the profile alone; the rewrite then has to drop its entry from both
    // dictionaries, leaving the gun.
    world.profile->Gear().RemoveGearData(cap.id);
    system->UpdateGearDictionaries();
    EXPECT_EQ(system->GetOwnedRewardGearLoadedAssets().Count(), 1u);
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Count(), 1u);
}

TEST(GearAssetsSystem, GrantsStoreNewRecordsAndReportWhetherTheModelWasOwned) {
    GearAssetsWorld world;
    // The model must be in the gear data, or the grant would be refused. The stored record is
    // expected to carry the same slot, Weapon.
    world.gearData->data["sword1"] = GearData{"sword1", "Weapon", {}, {}};
    auto system = world.Make();

    system->Invoke(world.Grant("sword1", "epic", "plant"));
    ASSERT_EQ(world.profile->GetGearData().size(), 1u);
    PlayerStateGearData stored = world.profile->GetGearData()[0];
    EXPECT_TRUE(IsLowerCaseGuid(stored.id)) << stored.id;
    EXPECT_EQ(stored, (PlayerStateGearData{stored.id, "sword1", "epic", "Weapon", "plant", 1, true, 0})) << "level 0 is stored as 1";
    ASSERT_EQ(world.Count("gear rewarded"), 1);
    // A copy, so it still holds the first event after the second grant has added another.
    const AnyMap first = world.analytics->events.back().second;
    EXPECT_EQ(Property<std::string>(first, "source"), "crate");
    EXPECT_EQ(Property<std::string>(first, "gear_general_asset_id"), "sword1");
    EXPECT_EQ(Property<std::string>(first, "gear_rarity"), "epic");
    EXPECT_EQ(Property<std::string>(first, "gear_id"), stored.id);
    EXPECT_TRUE(Property<bool>(first, "is_new"));
    EXPECT_EQ(Property<int32_t>(first, "tier_level"), 0);
    // A new model carries no duplicates_count property at all, not one with the value 0.
    EXPECT_EQ(first.count("duplicates_count"), 0u);

    // Another rarity and element of the same model still count as a duplicate, so one earlier item
    // gives 1. The level given here, 3, is stored unchanged, unlike the 0 above.
    system->Invoke(world.Grant("sword1", "rare", "fire", 3));
    const AnyMap second = world.analytics->events.back().second;
    EXPECT_FALSE(Property<bool>(second, "is_new")) << "the model was owned before this grant";
    EXPECT_EQ(Property<int32_t>(second, "duplicates_count"), 1);
    EXPECT_EQ(world.profile->GetGearData()[1].gearLevel, 3);
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Count(), 2u);

}

// Every reward source grants its gear through this one request: a model the gear table does not
// know is not granted, whichever source named it, and nothing else of the profile moves.
TEST(GearAssetsSystem, AGearTheGearDataDoesNotKnowIsNotGrantedFromAnySource) {
    GearAssetsWorld world;
    world.gearData->data["sword1"] = GearData{"sword1", "Weapon", {}, {}};
    auto system = world.Make();
    system->Invoke(world.Grant("sword1", "epic", "plant"));
    // Taken after a grant that works, so the comparison in the loop runs against a profile that is
    // not empty and would notice an item lost as well as one added.
    const auto before = world.profile->GetGearData();
    const int rewarded = world.Count("gear rewarded");
    GameLoggerCapture log;
    // The expected log line contains the source, so each pass has to produce its own message and
    // cannot be satisfied by an earlier one.
    for (const char* source : {"crate", "chapter completed", "quest", "sellx offer", "trial", "patrol", "daily case", "leaderboard"}) {
        SCOPED_TRACE(source);
        auto grant = world.Grant("mystery", "common", "acid");
        grant.source = source;
        system->Invoke(grant);
        EXPECT_EQ(world.profile->GetGearData(), before);
        EXPECT_TRUE(log.Contains(std::string("[GearAssetsSystem] The reward's gear mystery (") + source + ") is not in the gear data: it is not granted."));
    }
    EXPECT_EQ(world.Count("gear rewarded"), rewarded) << "no grant is reported";
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Count(), 1u);
}

// The two records differ in their generated ids alone, and that is enough to keep them as separate
// keys with a picture each. The proxy's picture lookup gets no id, so both records match it and
// the first one answers.
TEST(GearAssetsSystem, TheSameGearGrantedTwiceGetsTwoIdsAndTwoPicturesThroughTheProxy) {
    GearAssetsWorld world;
    auto system = world.Make();
    system->Invoke(world.Grant("handgun", "rare", "acid"));
    system->Invoke(world.Grant("handgun", "rare", "acid"));
    const auto owned = world.profile->GetGearData();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_NE(owned[0].id, owned[1].id);
    EXPECT_TRUE(IsLowerCaseGuid(owned[0].id) && IsLowerCaseGuid(owned[1].id));

    // The proxy slot is called like a function and gives the load tasks; WhenAll joins them, so
    // both pictures are there when the result is read.
    auto loads = platform::WhenAll(world.proxy->GetNewGearLoadTasks()(platform::CancellationToken::None()));
    world.Settle(loads);
    ASSERT_TRUE(loads.IsCompleted());
    loads.GetResult();
    const auto& pictures = system->GetOwnedRewardGearLoadedAssets();
    ASSERT_EQ(pictures.Count(), 2u);
    EXPECT_EQ(world.proxy->GetGearSprite()("handgun", "rare", "acid").Get(), pictures.Find(owned[0])->Get()) << "the first match";
    EXPECT_FALSE(world.proxy->GetGearSprite()("handgun", "RARE", "acid")) << "texts compare exactly";
    EXPECT_FALSE(world.proxy->GetGearSprite()("handgun", "rare", "Acid"));

    // Removes by model name, not by record: of the two handguns the first entry goes and owned[1]
    // stays. With one bundle left against two pictures the counts differ, so the system reports
    // that not everything is loaded.
    system->RemoveGearFromOwnedGearAssets("handgun");
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Count(), 1u) << "only the first entry of the model";
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Entries().front().first.gearData, owned[1]);
    EXPECT_EQ(pictures.Count(), 2u) << "the pictures stay until the dictionaries are rewritten";
    EXPECT_FALSE(system->AreAllOwnedRewardGearAssetsLoaded()) << "only the counts are compared";
}

// Making the system puts one handler into each of the three proxy slots, and Dispose must take
// them out again; a handler left behind could still be called after the system is gone.
TEST(GearAssetsSystem, ProxySlotsAreFilledWhileTheSystemLives) {
    GearAssetsWorld world;
    auto system = world.Make();
    EXPECT_EQ(world.proxy->GetNewGearLoadTasks().Count(), 1u);
    EXPECT_EQ(world.proxy->GetGearSprite().Count(), 1u);
    EXPECT_EQ(world.proxy->LoadGearAssetForPresentationOnly().Count(), 1u);

    system->Dispose();
    EXPECT_TRUE(world.proxy->GetNewGearLoadTasks().IsEmpty());
    EXPECT_TRUE(world.proxy->GetGearSprite().IsEmpty());
    EXPECT_TRUE(world.proxy->LoadGearAssetForPresentationOnly().IsEmpty());
}

// The spinner must go away on both paths that end in an exception, not just after a successful
// load. The shows count proves that it had appeared each time, as a spinner that was never shown
// would be hidden too.
TEST(GearAssetsSystem, TheSpinnerIsHiddenAfterAFailedAndACancelledLoad) {
    GearAssetsWorld world;
    world.bundles->bundles["brokengun"] = GearBundle("brokengun", "Weapons", false);
    world.Own("g1", "brokengun");
    auto failing = world.Make();
    auto failed = failing->TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken::None());
    world.Settle(failed);
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.GetResult(), platform::InvalidOperationException) << "an object without gear references fails";
    EXPECT_EQ(world.spinner->shows, 1);
    EXPECT_FALSE(world.spinner->visible);

    // Takes the broken gun out first, so that the second system has just the slow one to load and
    // does not fail before it can be cancelled.
    world.profile->Gear().RemoveGearData("g1");
    world.bundles->stuck.insert("slowgun");
    world.Own("g2", "slowgun");
    auto waiting = world.Make();
    platform::CancellationTokenSource cancel;
    auto cancelled = waiting->TryLoadOwnedRewardGearAssetsAsync(cancel.Token());
    // The bundle is marked as stuck, so the load is still pending after this short settle and the
    // spinner can be seen on screen before the cancellation.
    world.Settle(cancelled, 3);
    EXPECT_TRUE(world.spinner->visible);
    cancel.Cancel();
    world.Settle(cancelled);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.GetResult(), platform::OperationCanceledException);
    EXPECT_EQ(world.spinner->shows, 2);
    EXPECT_FALSE(world.spinner->visible);
}

// The slot given by the caller decides the folder and the hair flag, while the id names the
// record. The handgun is epic as well but loads without the flag, so rarity alone does not set it.
TEST(GearAssetsSystem, OneGearObjectGivesItsPicturesSetterAndHairFlag) {
    GearAssetsWorld world;
    const auto cap = world.Own("g1", "cap", "epic", "Headwear", "fire");
    const auto gun = world.Own("g2", "handgun", "epic");
    auto system = world.Make();

    auto headwear = system->LoadGearAsset(cap.id, "Headwear", true, platform::CancellationToken::None());
    world.Settle(headwear);
    ASSERT_TRUE(headwear.IsCompleted());
    const auto loadedCap = headwear.GetResult();
    ASSERT_TRUE(loadedCap.sprites.has_value());
    EXPECT_EQ(loadedCap.sprites->size(), 1u);
    EXPECT_TRUE(loadedCap.setter);
    EXPECT_TRUE(loadedCap.isHairDisabled) << "epic headwear hides the hair";

    // The same object as another slot: no hair flag, and an unknown slot has no folder.
    auto asEyewear = system->LoadGearAsset(cap.id, "Eyewear", false, platform::CancellationToken::None());
    world.Settle(asEyewear);
    ASSERT_TRUE(asEyewear.IsCompleted());
    EXPECT_THROW(asEyewear.GetResult(), platform::Exception) << "the object is not at the eyewear path";
    // An unknown slot leaves the folder part empty, hence the double slash. A path is still
    // returned, and the failure comes later, when the load finds no object there.
    EXPECT_EQ(GearAssetsSystem::GetGearAssetPath("handgun", "Hat"), "Assets/Export/Gears//handgun.prefab");
    auto unknownSlot = system->LoadGearAsset(gun.id, "Hat", true, platform::CancellationToken::None());
    world.Settle(unknownSlot);
    ASSERT_TRUE(unknownSlot.IsCompleted());
    EXPECT_THROW(unknownSlot.GetResult(), platform::Exception);

    auto weapon = system->LoadGearAsset(gun.id, "Weapon", true, platform::CancellationToken::None());
    world.Settle(weapon);
    ASSERT_TRUE(weapon.IsCompleted());
    const auto loadedGun = weapon.GetResult();
    EXPECT_TRUE(loadedGun.sprites.has_value());
    EXPECT_FALSE(loadedGun.setter);
    EXPECT_FALSE(loadedGun.isHairDisabled);
}

// The id is stopped at each entry point separately: the grant, the filling of the bundle list, the
// load of one item and the building of the path. The last gives no value at all here, whereas an
// unknown slot still gives a path.
TEST(GearAssetsSystem, AnAssetIdThatIsNoPlainNameNeverReachesABundleOrAPath) {
    GearAssetsWorld world;
    GameLoggerCapture log;
    auto system = world.Make();

    system->Invoke(world.Grant("../x", "epic", "fire"));
    EXPECT_TRUE(world.profile->GetGearData().empty()) << "a gear that can never be shown is not granted";
    EXPECT_EQ(world.Count("gear rewarded"), 0);

    // The same id arriving with a save.
    const auto saved = world.Own("g1", "../x");
    system->PopulateOwnedGearAssets();
    EXPECT_EQ(system->GetOwnedRewardGearBundles().Count(), 0u);
    auto load = system->LoadGearAsset(saved.id, "Weapon", true, platform::CancellationToken::None());
    world.Settle(load);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_THROW(load.GetResult(), platform::InvalidOperationException);
    EXPECT_FALSE(GearAssetsSystem::GetGearAssetPath("../x", "Weapon").has_value());

    // Covers the whole test: none of the calls above may have asked for a bundle.
    EXPECT_TRUE(world.bundles->requests.empty());
    EXPECT_TRUE(log.Contains("[GearAssetsSystem] Refused the gear asset id \"../x\""));
}

// A preview matches owned pictures by model, rarity, element and slot. A match is answered by a
// completed task with the very same picture; anything else is loaded for the caller and not added
// to the owned pictures, whose count stays 1.
TEST(GearAssetsSystem, PreviewsUseOwnedPicturesFirstAndLoadOthersWithoutKeepingThem) {
    GearAssetsWorld world;
    world.Own("g1", "handgun", "legendary", "Weapon", "electricity");
    auto system = world.Make();
    auto load = system->TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken::None());
    world.Settle(load);
    load.GetResult();
    const auto owned = system->GetOwnedRewardGearLoadedAssets().Entries().front().second;

    auto same = system->LoadGearSpriteForPreview("handgun", "legendary", "electricity", "Weapon", platform::CancellationToken::None());
    // Checked without settling first, since a load would still be pending at this point.
    EXPECT_TRUE(same.IsCompleted()) << "an owned picture answers at once";
    EXPECT_EQ(same.GetResult().Get(), owned.Get());

    auto other = system->LoadGearSpriteForPreview("cap", "mythical", "plant", "Headwear", platform::CancellationToken::None());
    world.Settle(other);
    ASSERT_TRUE(other.IsCompleted());
    EXPECT_TRUE(other.GetResult());
    EXPECT_EQ(system->GetOwnedRewardGearLoadedAssets().Count(), 1u);

    GameLoggerCapture log;
    // LoadGearAsset throws for an unknown slot, but the preview logs the failure and gives an
    // empty picture, so its caller has to check the result instead of catching an exception.
    auto missing = system->LoadGearSpriteForPreview("cap", "rare", "plant", "Hat", platform::CancellationToken::None());
    world.Settle(missing);
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(missing.GetResult()) << "no folder for that slot";
    EXPECT_TRUE(log.Contains("[GearAssetsSystem] Failed to load gear asset: "));
}

}  // namespace quorvex::tests::GearAssetsSystemTest
