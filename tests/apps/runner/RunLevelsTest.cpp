#include "RunLevels.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"

#include "Game/PlayerState/IPlayerInventorySystem.h"
#include "Game/PlayerState/PlayerWallet.h"
#include "Messages/PlayerState/State.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "support/FakeAssetBundles.h"

namespace quorvex::tests::RunLevelsTest {

namespace {

using quorvex::runner::LevelFloor;
using quorvex::runner::LevelStart;
using quorvex::runner::PlayedLevel;

PlayedLevel Level(int32_t seed, bool tutorial = false, std::shared_ptr<const LevelStart> start = nullptr) {
    PlayedLevel level;
    level.seed = seed;
    level.tutorial = tutorial;
    level.start = std::move(start);
    return level;
}

// Each of a day's starts gets a floor of its own, so that the clocks its levels go on from run
// forward: a floor per run of levels with one seed, in the day's order.
TEST(LevelFloor, EachStartsLevelsMakeOneFloorInTheDaysOrder) {
    auto noted = std::make_shared<LevelStart>();
    noted->unscaledTimeMicros = 90'000'000;
    noted->now = platform::DateTime(2026, 3, 2, 12, 1, 30, 0, platform::DateTimeKind::Utc);
    const std::vector<PlayedLevel> day = {
        Level(1, true), Level(1), Level(1), Level(7, false, noted), Level(7), Level(9), Level(1),
    };
    const std::vector<LevelFloor> floors = LevelFloor::PerStart(day);
    struct Expected {
        int32_t seed;
        size_t levels;
    };
    const Expected expected[] = {{1, 3}, {7, 2}, {9, 1}, {1, 1}};
    ASSERT_EQ(floors.size(), std::size(expected));
    for (size_t i = 0; i < floors.size(); ++i) {
        EXPECT_EQ(floors[i].seed(), expected[i].seed) << i;
        EXPECT_EQ(floors[i].size(), expected[i].levels) << i;
    }
    // A start begins where its first noted level's clock stood, less the time it had run.
    ASSERT_TRUE(floors[1].startedAt().has_value());
    EXPECT_EQ(*floors[1].startedAt(), platform::DateTime(2026, 3, 2, 12, 0, 0, 0, platform::DateTimeKind::Utc));
    EXPECT_FALSE(floors[0].startedAt().has_value());
    EXPECT_TRUE(LevelFloor::PerStart({}).empty());
}

// Both runs count each level's own frames, from the frame it came up on to the hub after it, so
// a day's level and its floor's can be set side by side; a level that came up twice while in it
// (a state pushed over it and popped) is still one level.
TEST(LevelFloor, DayAndFloorCountEachLevelsOwnFrames) {
    constexpr double Frame = 1.0 / 60.0;
    platform::Runtime runtime;
    quorvex::runner::LevelNotes notes;
    for (int i = 0; i < 3; ++i) runtime.Step(Frame);
    notes.OnGameStateEntered("GameStateQuorvex", nullptr);
    runtime.Step(Frame);
    notes.OnGameStateEntered("GameStateQuorvex", nullptr);
    notes.OnHubEntered();
    for (int i = 0; i < 4; ++i) runtime.Step(Frame);
    notes.OnGameStateEntered("GameStateMetagame", nullptr);
    notes.OnGameStateEntered("GameStateQuorvex", nullptr);
    EXPECT_EQ(notes.began, (std::vector<int32_t>{3, 8}));

    LevelFloor floor({Level(1, true), Level(1)});
    std::unique_ptr<quorvex::Autoplay> player;
    floor.Attach(runtime, player, {}, {});
    floor.OnGameStateEntered("GameStateQuorvex");
    for (int i = 0; i < 7; ++i) runtime.Step(Frame);
    floor.OnHubEntered();
    EXPECT_FALSE(floor.Done());
    // The next level starts once the hub is idle; without a game scope it cannot: the floor ends there.
    floor.OnHubLoopPass();
    EXPECT_EQ(floor.levelFrames(), (std::vector<std::pair<int32_t, bool>>{{7, false}}));
    EXPECT_EQ(floor.frames, 7);
    EXPECT_TRUE(floor.Done());
}

// A floor level may run well past the day's own length before it is ended, an hour where that
// length is not known, and a length near the top of the count does not wrap.
TEST(LevelFloor, ALevelsCapFollowsTheDaysLength) {
    const std::pair<int32_t, int32_t> cases[] = {
        {100, 4000},
        {-1, 216000},
        {0, 216000},
        {INT32_MAX / 2, INT32_MAX},
    };
    for (const auto& [dayFrames, cap] : cases) EXPECT_EQ(LevelFloor::LevelFrameCap(dayFrames), cap) << dayFrames;
}

// Bundles by name, each entry in a state of its own; loads are recorded and add no entry.
class BundlesInStates : public fakes::AssetBundles {
public:
    void Add(const std::string& name, quorvex::AsyncResourceReferenceState state) {
        auto handle = std::make_shared<quorvex::AssetBundleReference>();
        handle->state = state;
        entries[Location(name)] = std::move(handle);
    }
    static quorvex::AssetBundleLocation Location(const std::string& name) {
        return {name, quorvex::AssetLocationGroup{}};
    }
    const quorvex::AssetBundleMap& GetAllBundles() const override { return entries; }
    quorvex::AssetBundleMap entries;
};

// A level's beginning notes the bundles that stood loaded, not those failed or still on their
// way; a floor's level loads those of them its own run holds no entry for, and no others.
TEST(LevelFloor, ALevelFindsLoadedTheBundlesTheDaysFound) {
    using State = quorvex::AsyncResourceReferenceState;
    auto bundles = std::make_shared<BundlesInStates>();
    bundles->Add("hat", State::Available);
    bundles->Add("sword", State::Loading);
    bundles->Add("boots", State::Faulted);
    bundles->Add("glacier", State::Available);
    std::vector<std::string> noted;
    for (const auto& location : quorvex::runner::LoadedBundles(*bundles)) noted.push_back(location.bundleName);
    EXPECT_EQ(noted, (std::vector<std::string>{"glacier", "hat"}));

    platform::Runtime runtime;
    platform::Task<> loads = quorvex::runner::LoadBundlesNotHeld(
        bundles, {BundlesInStates::Location("hat"), BundlesInStates::Location("axe"),
                  BundlesInStates::Location("sword"), BundlesInStates::Location("cape")});
    for (int frame = 0; frame < 10 && !loads.IsCompleted(); ++frame) runtime.Step();
    EXPECT_TRUE(loads.IsCompleted());
    EXPECT_EQ(bundles->requests, (std::vector<std::string>{"axe", "cape"}));
}

// A background system that drops the first asks, as it drops those made while a load is under way.
class DroppingBackgrounds : public quorvex::IGameBackgroundSystem {
public:
    int dropped = 0;
    std::vector<int32_t> asked;
    std::optional<int32_t> up;
    platform::Task<> LoadAndInstantiateBackgroundIfNeeded(int32_t chapter, platform::CancellationToken) override {
        asked.push_back(chapter);
        if (dropped > 0)
            --dropped;
        else
            up = chapter;
        return platform::Task<>::Completed();
    }
    void HideBackground() override {}
    void ShowBackground() override {}
    std::string GetLastBackgroundName() override { return {}; }
};

// A floor's level asks for its background again, a frame apart, while the one it came up on in
// the day is not up; it gives up after the frames it is allowed, and without a check asks once.
TEST(LevelFloor, ALevelsBackgroundIsAskedForUntilItIsUp) {
    struct Case {
        int dropped;
        bool checked;
        std::vector<int32_t> asked;
        bool up;
    };
    const Case cases[] = {
        {2, true, {3, 3, 3}, true},
        {0, true, {3}, true},
        {50, true, {3, 3, 3, 3, 3, 3}, false},
        {2, false, {3}, false},
    };
    for (const Case& c : cases) {
        platform::Runtime runtime;
        auto backgrounds = std::make_shared<DroppingBackgrounds>();
        backgrounds->dropped = c.dropped;
        std::function<bool()> up;
        if (c.checked) up = [backgrounds] { return backgrounds->up == 3; };
        platform::Task<> loads = quorvex::runner::LoadBackgroundUntil(backgrounds, 3, up, 5);
        for (int frame = 0; frame < 20 && !loads.IsCompleted(); ++frame) runtime.Step();
        EXPECT_TRUE(loads.IsCompleted()) << c.dropped;
        EXPECT_EQ(backgrounds->asked, c.asked) << c.dropped;
        EXPECT_EQ(backgrounds->up == 3, c.up) << c.dropped;
    }
}

// A floor's autoplay goes on with all the day's autoplay stood at: its draws, its timers, the
// game's generators it seeded and its presses on the lucky chest, whose count tells whether the
// next press swipes or taps (a press out of turn costs the chest another press interval).
TEST(LevelFloor, TheAutoplayGoesOnWithAllTheDaysOneCarried) {
    platform::Runtime runtime;
    quorvex::Autoplay player(runtime, {});
    quorvex::Autoplay::Carried day;
    day.generator = 0x1234;
    day.timers.wanderUntil = 70;
    day.timers.lastPress = 40;
    day.generatorsSeeded = 3;
    day.windowPresses = 5;
    player.CarryOn(day);
    const quorvex::Autoplay::Carried floor = player.carried();
    EXPECT_EQ(floor.generator, day.generator);
    EXPECT_EQ(floor.timers.wanderUntil, day.timers.wanderUntil);
    EXPECT_EQ(floor.timers.lastPress, day.timers.lastPress);
    EXPECT_EQ(floor.generatorsSeeded, day.generatorsSeeded);
    EXPECT_EQ(floor.windowPresses, day.windowPresses);
}

// Wallets of every kind, each at an amount of its own, the duplicates by rarity.
class Wallets : public quorvex::IPlayerInventorySystem {
public:
    std::shared_ptr<quorvex::IPlayerWallet> GetWallet(quorvex::ResourceType type, const std::string& = {}) override {
        return Of(type, static_cast<int>(type));
    }
    std::shared_ptr<quorvex::IPlayerWallet> GetGearDuplicateWallet(quorvex::GearRarityType rarity) override {
        return Of(quorvex::ResourceType::GearDuplicates, 100 + static_cast<int>(rarity));
    }
    std::shared_ptr<quorvex::IPlayerWallet> GetGearDuplicateWallet(std::string_view) override { return nullptr; }
    int64_t GetTotalGearDuplicatesAmount() override { return 0; }
    void Dispose() override {}

    std::map<int, std::shared_ptr<quorvex::PlayerWallet>> made;

private:
    std::shared_ptr<quorvex::IPlayerWallet> Of(quorvex::ResourceType type, int key) {
        auto& wallet = made[key];
        if (!wallet) wallet = std::make_shared<quorvex::PlayerWallet>(7, type, nullptr, "", nullptr, INT64_MAX);
        return wallet;
    }
};

// The wallets a floor's start read from its own profile come to the day's profile's amounts, up
// or down, the gear duplicates of each rarity too: a revive token the day held is the floor's.
TEST(LevelFloor, TheWalletsComeToTheDaysProfile) {
    quorvex::PlayerState day;
    day.coins = 500;
    day.gems = 0;
    day.energy = 7;
    day.reviveTokens = 2;
    day.goldCrateKeys = 1;
    day.epicGearDuplicates = 4;
    day.gearDuplicates = 0;
    Wallets wallets;
    quorvex::runner::AlignWallets(wallets, day);
    using quorvex::GearRarityType;
    using quorvex::ResourceType;
    const std::pair<std::shared_ptr<quorvex::IPlayerWallet>, int64_t> expected[] = {
        {wallets.GetWallet(ResourceType::Coins), 500},
        {wallets.GetWallet(ResourceType::Gems), 0},
        {wallets.GetWallet(ResourceType::Energy), 7},
        {wallets.GetWallet(ResourceType::ReviveTokens), 2},
        {wallets.GetWallet(ResourceType::GoldenKeycard), 1},
        {wallets.GetGearDuplicateWallet(GearRarityType::Epic), 4},
        {wallets.GetGearDuplicateWallet(GearRarityType::Common), 0},
    };
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(expected[i].first->GetTotalAmount(), expected[i].second) << i;
}

}  // namespace

}  // namespace quorvex::tests::RunLevelsTest
