/*
 * Checks that the game scope's developer options reach the systems behind them through a
 * container. Each test registers just the services its option needs, builds the options over that
 * container, sets their fields or texts, and then looks at the service and not at the option
 * alone. Together they cover a sign-in with a custom id, a gear grant and the switch between real
 * and debug character stats.
 */
#include "App/Scopes/GameScopeDebugOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/runtime/Runtime.h"

#include "Game/AccountLink/ISocialLoginSystem.h"
#include "src/Game/GearSystems/GearAssetsWorld.h"
#include "support/FakeHandlers.h"
#include "support/FakeSocialLoginSystem.h"
#include "support/TempFolder.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameScopeDebugOptionsTest {

TEST(GameScopeDebugOptions, ACustomSocialIdIsHandedToAManualSignInOfTheSelectedType) {
    platform::Runtime runtime;
    // a sign-in links only when a debug id was set
    auto social = std::make_shared<fakes::SocialLoginSystem>();
    // The fake answers at once only if the debug id is already there, so a completed flow proves
    // that the id was handed over before the sign-in began. The lambda holds a raw pointer because
    // a shared one, stored inside the object it points to, would keep it alive for good.
    social->answerNow = [s = social.get()] { return !s->debugId.empty(); };
    auto container = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        builder.RegisterInstance(social).As<ISocialLoginSystem>();
    });
    GameScopeDebugOptions options(container);
    options._socialLoginType = SocialLoginType::Google;
    options._customSocialId = "dev-42";
    auto flow = options.LoginWithCustomId();
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_EQ(social->debugId, "dev-42");
    ASSERT_EQ(social->flows.size(), 1u);
    EXPECT_EQ(social->flows[0].first, SocialLoginType::Google);
    EXPECT_EQ(social->flows[0].second, SocialLoginMethod::MANUAL_LOGIN);
}

TEST(GameScopeDebugOptions, AddGearGrantsTheDescribedGearAsADebugReward) {
    gearassets::GearAssetsWorld world;
    auto gearAssets = world.Make();
    auto container = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        // One object is registered under both the system interface and the request handler, so
        // whichever way AddGear reaches it, the result lands in the same place.
        builder.RegisterInstance(gearAssets)
            .As<IGearAssetsSystem, platform::IRequestHandler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>>();
    });
    GameScopeDebugOptions options(container);
    // The options' fields describe the gear, and AddGear reads them when called, so they are set
    // first.
    options.SetGearAssetId = "cap";
    options.SetGearRarity = GearRarityType::Epic;
    options.SetElementType = ElementType::Fire;
    options.SetGearLevel = 3;
    options.SetGearTier = 1;
    options.AddGear();

    const auto owned = world.profile->GetGearData();
    ASSERT_EQ(owned.size(), 1u);
    // The id is taken from the result itself, which leaves it out of the comparison. The enum
    // values arrive as the strings "epic" and "fire", and "Headwear" was not given by the test: it
    // follows from the asset "cap".
    EXPECT_EQ(owned[0], (PlayerStateGearData{owned[0].id, "cap", "epic", "Headwear", "fire", 3, true, 1}));
    ASSERT_EQ(world.analytics->events.size(), 1u);
    // at throws if "source" is missing and any_cast throws if it holds another type, so either
    // ends the test as a failure.
    EXPECT_EQ(std::any_cast<std::string>(world.analytics->events[0].second.at("source")), "Debug");
    EXPECT_EQ(gearAssets->GetOwnedRewardGearBundles().Count(), 1u);
}

TEST(GameScopeDebugOptions, TheGearStatsShowTheCharacterUntilTheDebugValuesAreSwitchedOn) {
    platform::Runtime runtime;
    support::TestProfile profile;
    // These base values are what the options must show while the debug switch is off.
    profile.tables.playerStats.basePlayerHealth = 120;
    profile.tables.playerStats.basePlayerAtk = 12;
    auto stats = profile.MakeCharacterStats();
    auto container = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        // The same stats object answers reading, setting and switching, so a value set through the
        // panel can be read back through a request.
        builder.RegisterInstance(stats)
            .As<platform::IRequestHandler<GetCharacterStatRequest, GetCharacterStatResponse>,
                platform::IRequestHandler<SetCharacterStatDebugRequest, SetCharacterStatDebugResponse>,
                platform::IRequestHandler<UpdateDebugModeForStatsRequest, UpdateDebugModeForStatsResponse>>();
    });
    GameScopeDebugOptions options(container);
    // Returns a reference into the options' own list. The throw covers a name that is not found,
    // where there would be nothing to refer to.
    const auto option = [&](const std::string& name) -> platform::DevOption& {
        for (auto& candidate : options.options())
            if (candidate.category() == "Gear Stats" && candidate.name() == name) return candidate;
        throw std::runtime_error("no option " + name);
    };
    // Reads health from the stats service and not from the option, to show that an edit reaches
    // what other code would be told.
    const auto health = [&] { return stats->Invoke(GetCharacterStatRequest{PowerupId::MaxHealth}).statValue; };

    // An edit made while the switch is off is dropped, which is why 500 is set again after
    // switching on.
    option("PlayerHealth").SetText("500");
    EXPECT_EQ(option("PlayerHealth").GetText(), "120") << "switched off, the character's own value and no edit";
    EXPECT_EQ(option("PlayerAttack").GetText(), "12");

    option("ShouldUseDebugGearStats").SetText("true");
    option("PlayerHealth").SetText("500");
    option("PlayerAttack").SetText("70");
    EXPECT_EQ(option("PlayerHealth").GetText(), "500");
    EXPECT_FLOAT_EQ(health(), 500);
    EXPECT_FLOAT_EQ(stats->Invoke(GetCharacterStatRequest{PowerupId::Attack}).statValue, 70);

    // Switching off brings back 120 in the service itself: the debug value covered the character's
    // value and did not overwrite it.
    option("ShouldUseDebugGearStats").SetText("false");
    EXPECT_FLOAT_EQ(health(), 120);
}

}  // namespace quorvex::tests::GameScopeDebugOptionsTest
