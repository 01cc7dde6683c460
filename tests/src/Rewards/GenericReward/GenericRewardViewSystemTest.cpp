/*
 * Plays whole reward presentations against recording fakes for particles, HUDs, sounds and
 * screens, and checks both the course and what is left at the end. With a screen, a press during
 * the show skips it and the next press collects; then the rewards fly to their HUD targets, and
 * each handle completes. Overlapping presentations share one screen, which is disposed once the
 * last consumer has gone. Tests drive the frames by hand, so the order of Present, Step and Press
 * decides which phase a press or a cancellation hits. Fly texts are the exception that completes
 * no handle.
 */
#include "Rewards/GenericReward/GenericRewardViewSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Data/Presentation/FlyTextPresentationData.h"
#include "Data/Presentation/GenericWithoutScreenPresentationData.h"
#include "Resource/GearResourceItem.h"
#include "RewardViewFixture.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;
namespace quorvex::tests::GenericRewardViewSystemTest {

using rewardfakes::RewardViewFixture;
using Haptic = HapticFeedbackData::ActionsUsingHaptic;

namespace {

struct RewardViewCase : RewardViewFixture {
    // Coins, gems and a silver keycard: two particle flights and a view flight.
    std::shared_ptr<RewardPresentationDataBase> ThreeRewards() {
        // The order matters: the tests address handles and views by index, with coins at 0, gems
        // at 1 and the keycard at 2.
        return RecordOf({Item(ResourceType::Coins, 150), Item(ResourceType::Gems, 5), Item(ResourceType::SilverKeycard, 1)});
    }
    // Every ending lets go of the screen once and leaves no handle open.
    void ExpectReleased(const char* why) {
        SCOPED_TRACE(why);
        // One more frame, so that a release which follows the end of the task has happened before
        // the counts are read.
        Step();
        EXPECT_EQ(System().consumersCount(), 0);
        EXPECT_EQ(System().screen(), nullptr);
        // Compared with each other and not with 1, because an ending that fails early may never
        // create a screen; then both are 0.
        EXPECT_EQ(screens->disposed, screens->created);
        EXPECT_LE(screens->created, 1);
    }
};

}  // namespace

// A13: the reward screen with a press during its show, the collect press and the flights.
TEST(GenericRewardViewSystem, AWithScreenPresentationShowsCollectsAndLandsEveryReward) {
    RewardViewCase t;
    auto record = t.ThreeRewards();
    // Both flags start as true, the failing value, so a landing that never happens cannot pass for
    // a correct one.
    bool coinsDoneBeforeFirstLanding = true;
    bool gemsDoneBeforeFirstLanding = true;
    t.particles->beforeLanding = [&](ParticleClip clip, int32_t landing) {
        // Landings are numbered from 0 for each clip, and only the state just before the first one
        // is of interest.
        if (landing != 0) return;
        if (clip == ParticleClip::ResourceToCoins) coinsDoneBeforeFirstLanding = t.handles[0]->completed();
        if (clip == ParticleClip::ResourceToGems) gemsDoneBeforeFirstLanding = t.handles[1]->completed();
    };
    // The start value of -1 cannot come from the particles, so it reveals a handle that never
    // completes.
    int coinsLandingsAtCompletion = -1;
    t.handles[0]->onFirst = [&] { coinsLandingsAtCompletion = t.particles->Of(ParticleClip::ResourceToCoins)->landed; };
    platform::Vector3 keycardAtArrival;
    // The position is sampled at the moment of the store's gain animation, which shows that the
    // view has arrived by then and is not still on its way.
    t.bottomHud->onStoreGain = [&] { keycardAtArrival = t.presenter->views[2]->gameObject()->transform()->position(); };

    auto present = t.Present(record);
    // Read before any frame has run: the overlay sound and the three views belong to the Present
    // call itself.
    EXPECT_EQ(t.SoundIds(), (std::vector<std::string>{"general_reward_overlay_appear"}));
    ASSERT_EQ(t.presenter->views.size(), 3u);
    t.Step(3);
    // Three frames in, the show is still playing, so this press skips to its end instead of
    // collecting.
    t.Press();
    EXPECT_EQ(t.collectTaps, 0) << "the press during the show only skips it";
    for (const auto& view : t.presenter->views)
        EXPECT_TRUE(dynamic_cast<ResourceView&>(*view)._contentTransform.Get()->gameObject()->activeSelf());
    t.Step(2);
    t.Press(true);
    EXPECT_EQ(t.collectTaps, 1);
    // The list holds requests in the order they were made, not in the order they are heard. The
    // landing sounds are requested ahead with a delay, which is why they can stand before the
    // sound of the collect press.
    EXPECT_EQ(t.SoundIds(), (std::vector<std::string>{"general_reward_overlay_appear", "general_coin_appear",
                                                      "general_coin_land", "general_gem_appear", "general_gem_land",
                                                      "general_resources_fly", "general_resource_land",
                                                      "general_reward_tap_to_collect"}));
    EXPECT_FLOAT_EQ(t.SoundDelay("general_coin_land"), 0.9f);
    EXPECT_FLOAT_EQ(t.SoundDelay("general_gem_land"), 0.8f);
    EXPECT_FLOAT_EQ(t.SoundDelay("general_resource_land"), 1.0f);
    // An assertion that stops the test, because the next line reads element 0 and needs at least
    // one request.
    ASSERT_EQ(t.Haptics(Haptic::ResourcesChanged), 1);
    EXPECT_FLOAT_EQ(t.haptics->requests[0].delay, 1.0f);

    ASSERT_TRUE(t.RunUntilDone(present));
    EXPECT_EQ(present.Status(), platform::TaskStatus::Succeeded);
    EXPECT_FALSE(coinsDoneBeforeFirstLanding);
    EXPECT_FALSE(gemsDoneBeforeFirstLanding);
    // The handle completes at the first of ten landings, so whoever waits on it does not wait for
    // the other nine.
    EXPECT_EQ(coinsLandingsAtCompletion, 1) << "completed by the first particle";
    EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToCoins)->landed, 10);
    EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToGems)->landed, 10);
    EXPECT_EQ(t.hudLog->Count("resources:coins"), 10);
    EXPECT_EQ(t.hudLog->Count("resources:gems"), 10);
    // Ten coin and ten gem landings give 20 pulses; the keycard flies as a view and adds none.
    EXPECT_EQ(t.Haptics(Haptic::CoinAnimations), 20);
    EXPECT_EQ(t.particles->targets[ParticleClip::ResourceToCoins], t.locators->coins->position());
    EXPECT_EQ(t.hudLog->Count("bottom:store"), 1);
    EXPECT_EQ(keycardAtArrival, t.locators->store->position());
    EXPECT_TRUE(t.AllHandlesCompleted());
    t.ExpectReleased("after the last flight");
}

TEST(GenericRewardViewSystem, WithoutAPressTheShowRunsOutAndTheFirstPressCollects) {
    RewardViewCase t;
    auto present = t.Present(t.ThreeRewards());
    // Thirty frames are enough for the show to finish by itself. Nothing is collected on its own,
    // and the press that follows has no show left to skip, so it counts at once.
    t.Step(30);
    EXPECT_EQ(t.collectTaps, 0);
    t.Press();
    EXPECT_EQ(t.collectTaps, 1);
    ASSERT_TRUE(t.RunUntilDone(present));
    EXPECT_TRUE(t.AllHandlesCompleted());
    t.ExpectReleased("after collecting");
}

// A clip with no particle controller configured must not fail the presentation: its view flies.
TEST(GenericRewardViewSystem, ARewardWithoutParticlesFliesItsViewAndStillLands) {
    RewardViewCase t;
    // Only the coin clip is missing. The gems keep theirs, which shows that the fallback is
    // decided for each reward and not for the whole presentation.
    t.particles->missing = {ParticleClip::ResourceToCoins};
    GameLoggerCapture log;
    auto present = t.Present(t.ThreeRewards());
    t.Step(3);
    t.Press();
    t.Step(2);
    t.Press(true);
    ASSERT_TRUE(t.RunUntilDone(present));
    EXPECT_EQ(present.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToCoins), nullptr);
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(t.particles->Of(ParticleClip::ResourceToGems), nullptr);
    EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToGems)->landed, 10);
    EXPECT_TRUE(log.Contains("[GenericRewardViewSystem] No particles for resource Coins; its view flies instead"));
    EXPECT_TRUE(t.AllHandlesCompleted());
    t.ExpectReleased("after the flights");
}

// However a presentation ends, its handles are completed and the shared screen let go of once.
TEST(GenericRewardViewSystem, EveryEndingCompletesTheHandlesAndReleasesTheScreenOnce) {
    struct Ending {
        const char* name;
        std::function<void(RewardViewCase&)> run;
    };
    // Each entry checks only what is special to its ending. The demands common to them all,
    // completed handles and a released screen, are made once in the loop below the table.
    const std::vector<Ending> endings{
        {"no settings for the animation type",
         [](RewardViewCase& t) {
             // With the settings emptied, the task is already complete when Present returns. It
             // succeeds and creates no screen, and the loop still expects the handles to be
             // completed.
             t.configuration->resourcePresentationDict = {};
             GameLoggerCapture log;
             auto present = t.Present(t.ThreeRewards());
             EXPECT_TRUE(present.IsCompleted());
             EXPECT_EQ(present.Status(), platform::TaskStatus::Succeeded);
             EXPECT_TRUE(log.Contains(
                 "[GenericRewardViewSystem] : Could not get presentation configuration due to missing animation type."));
             EXPECT_EQ(t.screens->created, 0);
         }},
        {"the reward screen cannot be made",
         [](RewardViewCase& t) {
             // Without a template the failure surfaces as a faulted task, not as an exception out
             // of Present, and it must not leave handles open.
             t.screens->screenTemplate = nullptr;
             auto present = t.Present(t.ThreeRewards());
             ASSERT_TRUE(present.IsCompleted());
             EXPECT_EQ(present.Status(), platform::TaskStatus::Faulted);
         }},
        {"cancel during the show",
         [](RewardViewCase& t) {
             platform::CancellationTokenSource cancel;
             auto present = t.Present(t.ThreeRewards(), cancel.Token());
             // Two frames without a press leave the presentation inside its show when the
             // cancellation arrives.
             t.Step(2);
             cancel.Cancel();
             ASSERT_TRUE(t.RunUntilDone(present));
             EXPECT_EQ(present.Status(), platform::TaskStatus::Canceled);
         }},
        {"cancel between rewards",
         [](RewardViewCase& t) {
             platform::CancellationTokenSource cancel;
             // The badges take a frame, so the views outlive the frame of the cancellation.
             auto present = t.System().Present(
                 t.ThreeRewards(), t.locators, t.resourceHud, t.hud, t.bottomHud, nullptr,
                 [](platform::CancellationToken) { return platform::DelayFrame(1).ToTask(); }, nullptr, true, cancel.Token());
             // The first press skips the show and the second collects, with no frames stepped by
             // the test in between.
             t.Press();
             t.Press();
             // The coin particles mark the start of the first flight, so the cancellation falls
             // after the coins have set off and before the gems have.
             ASSERT_TRUE(t.RunUntil([&] { return t.particles->Of(ParticleClip::ResourceToCoins) != nullptr; }));
             cancel.Cancel();
             t.Step();
             // Only the view whose turn it is hides in this frame. The keycard's view stays active
             // for now, but its flight never starts, as the empty store count shows below.
             EXPECT_FALSE(t.presenter->views[1]->gameObject()->activeSelf()) << "the current view hides at once";
             EXPECT_TRUE(t.presenter->views[2]->gameObject()->activeSelf());
             ASSERT_TRUE(t.RunUntilDone(present));
             EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToGems), nullptr) << "later views never fly";
             EXPECT_EQ(t.hudLog->Count("bottom:store"), 0);
         }},
        {"a view destroyed in flight",
         [](RewardViewCase& t) {
             GameLoggerCapture log;
             auto present = t.Present(t.ThreeRewards());
             t.Press();
             t.Press();
             ASSERT_TRUE(t.RunUntil([&] { return t.particles->Of(ParticleClip::ResourceToCoins) != nullptr; }));
             // The gems view is destroyed while the coins are in flight, so the loss is met only
             // when its turn comes. That flight is skipped with a log entry, the keycard still
             // flies, and the handle of the gems is completed all the same.
             platform::Object::DestroyNow(t.presenter->views[1]->gameObject());
             ASSERT_TRUE(t.RunUntilDone(present));
             EXPECT_EQ(present.Status(), platform::TaskStatus::Succeeded);
             EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToGems), nullptr);
             EXPECT_EQ(t.hudLog->Count("bottom:store"), 1) << "the views after it still fly";
             EXPECT_TRUE(log.Contains("A view of resource Gems is gone before its flight"));
         }},
        {"a trigger view in the list",
         [](RewardViewCase& t) {
             GameLoggerCapture log;
             t.templates.push_back(viewtemplates::Make(ResourceType::Trigger, "Trigger"));
             t.System();
             // The record holds no trigger reward, so this view is one more than the rewards. It
             // has no place to fly to, which must be logged and must not stop the gems or the
             // keycard.
             t.presenter->extraViews.push_back({1, t.templates.back()});
             auto present = t.Present(t.ThreeRewards());
             t.Press();
             t.Press();
             ASSERT_TRUE(t.RunUntilDone(present));
             EXPECT_EQ(present.Status(), platform::TaskStatus::Succeeded);
             EXPECT_EQ(t.hudLog->Count("bottom:store"), 1);
             EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToGems)->landed, 10);
             EXPECT_TRUE(log.Contains("No fly target for resource Trigger"));
         }},
        {"two overlapping presentations",
         [](RewardViewCase& t) {
             auto first = t.Present(t.ThreeRewards());
             t.Step(3);
             // The second presentation starts while the first is still showing, and it counts as a
             // consumer of the shared screen even though its kind is the one without a screen.
             auto second = t.Present(t.RecordOf<GenericWithoutScreenPresentationData>({t.Item(ResourceType::Coins, 3)}));
             EXPECT_EQ(t.System().consumersCount(), 2);
             ASSERT_TRUE(t.RunUntilDone(second));
             // A frame passes before the counts are read, so a screen wrongly disposed at the end
             // of the second presentation would show up here.
             t.Step();
             EXPECT_EQ(t.screens->created, 1) << "the screen is shared";
             EXPECT_EQ(t.screens->disposed, 0) << "the first still holds it";
             EXPECT_NE(t.System().screen(), nullptr);
             // The first presentation has been waiting for the user all along; these presses let
             // it finish, after which the loop expects the screen to be disposed.
             t.Press();
             t.Press();
             ASSERT_TRUE(t.RunUntilDone(first));
         }},
        {"a without-screen view with no position starts at the centre",
         [](RewardViewCase& t) {
             GameLoggerCapture log;
             auto record = t.RecordOf<GenericWithoutScreenPresentationData>(
                 {t.Item(ResourceType::Coins, 3), t.Item(ResourceType::Gems, 2)});
             // Only the coins get a position. The gems have no entry, so they fall back to the
             // centre and leave a log entry.
             record->resourceLocators[ResourceKey{ResourceType::Coins, "Coins"}] = {30, 40, 0};
             auto present = t.Present(record);
             ASSERT_EQ(t.presenter->views.size(), 2u);
             // Checked before any step, while the views are still at their starting places and
             // have not begun to fly.
             EXPECT_EQ(t.presenter->views[0]->gameObject()->transform()->position(), (platform::Vector3{30, 40, 0}));
             EXPECT_EQ(t.presenter->views[1]->gameObject()->transform()->position(), t.locators->GetCenterPosition());
             EXPECT_TRUE(log.Contains("[GenericRewardViewSystem] Can't find locator for resource Gems"));
             ASSERT_TRUE(t.RunUntilDone(present));
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // A fresh fixture for each ending. A failed ASSERT inside run leaves only that function,
        // so the common checks below still follow.
        RewardViewCase test;
        ending.run(test);
        EXPECT_TRUE(test.AllHandlesCompleted());
        test.ExpectReleased(ending.name);
    }
}

TEST(GenericRewardViewSystem, FlyTextsCompleteNoHandleAndDestroyTheirViewsHoweverTheyEnd) {
    // Both ways of ending are held to the same checks, so cleanup cannot depend on the texts
    // having played out.
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "played out");
        RewardViewCase t;
        auto record = t.RecordOf<FlyTextPresentationData>({t.Item(ResourceType::Coins, 3), t.Item(ResourceType::Gems, 2)});
        platform::CancellationTokenSource cancel;
        auto present = t.Present(record, cancel.Token());
        t.Step(2);
        if (cancelled) cancel.Cancel();
        ASSERT_TRUE(t.RunUntilDone(present));
        t.Step();
        // The reverse of the endings above: a fly text leaves its handles open even after playing
        // to the end.
        for (const auto& handle : t.handles) EXPECT_FALSE(handle->completed());
        // The presenter's list still holds the view objects, so they can be asked whether they
        // were destroyed.
        for (const auto& view : t.presenter->views) EXPECT_TRUE(dynamic_cast<platform::Object&>(*view).IsDestroyed());
        EXPECT_EQ(t.System().consumersCount(), 0);
        // One screen is disposed here as well: fly texts also take the shared screen and have to
        // give it back.
        EXPECT_EQ(t.screens->disposed, 1);
    }
}

TEST(GenericRewardViewSystem, FlyTextsFloatByLocatorOrderEachShowingAPlusSign) {
    RewardViewCase t;
    GameLoggerCapture log;
    auto record = t.RecordOf<FlyTextPresentationData>(
        {t.Item(ResourceType::Coins, 10), t.Item(ResourceType::Gems, 2), t.Item(ResourceType::Energy, 5)});
    // The last number of a locator is the order. Gems with 1 rise before coins with 3, although
    // the record lists the coins first; energy has no locator and takes the largest int, so it
    // comes last.
    record->resourceLocators[ResourceKey{ResourceType::Coins, "Coins"}] = ResourceLocator{{100, 0, 0}, 3};
    record->resourceLocators[ResourceKey{ResourceType::Gems, "Gems"}] = ResourceLocator{{200, 0, 0}, 1};
    record->flyTextOffset = {0, 50, 0};
    auto present = t.Present(record);
    const auto& views = t.presenter->views;
    ASSERT_EQ(views.size(), 3u);
    // Locator plus offset: {100, 0, 0} and {0, 50, 0} give {100, 50, 0}.
    EXPECT_EQ(views[0]->gameObject()->transform()->localPosition(), (platform::Vector3{100, 50, 0}));
    EXPECT_EQ(views[1]->gameObject()->transform()->localPosition(), (platform::Vector3{200, 50, 0}));
    EXPECT_EQ(views[2]->gameObject()->transform()->localPosition(), (platform::Vector3{540, 1220, 0}));
    EXPECT_EQ(views[0]->GetTextValue(), "+10");
    EXPECT_EQ(views[1]->GetTextValue(), "+2");
    EXPECT_EQ(views[2]->GetTextValue(), "+5");
    // Collects each type once, at the first frame in which its view is seen active, so the list
    // ends up in the order of rising.
    std::vector<ResourceType> risen;
    auto noteRisen = [&] {
        for (const auto& view : views) {
            const ResourceType type = view->GetResourceType();
            if (view->gameObject()->activeSelf() && std::find(risen.begin(), risen.end(), type) == risen.end())
                risen.push_back(type);
        }
    };
    // Called once before the loop, since a view may already be active when Present returns and a
    // later look could not tell it from the next one.
    noteRisen();
    for (int frame = 0; frame < 200 && !present.IsCompleted(); ++frame) {
        t.Step();
        // Not sampled after completion, because by then the views have been destroyed. The limit
        // of 200 frames ends the loop if the task never completes.
        if (!present.IsCompleted()) noteRisen();
    }
    EXPECT_EQ(risen, (std::vector<ResourceType>{ResourceType::Gems, ResourceType::Coins, ResourceType::Energy}));
    EXPECT_TRUE(log.Contains("[GenericRewardViewSystem] Can't find locator for resource Energy. Using max int as order!"));
    EXPECT_TRUE(log.Contains("[GenericRewardViewSystem] Can't find locator for resource Energy. Using center position!"));
}

// Which HUDs show and hide around the flights, and where gear and quest tokens land.
TEST(GenericRewardViewSystem, TheHudsFollowTheFlagsAndEveryRewardFindsItsTarget) {
    {
        SCOPED_TRACE("a hidden main HUD shows for the flights and hides again at the end");
        RewardViewCase t;
        auto present = t.Present(t.RecordOf({t.Item(ResourceType::Coins, 1)}), {}, true);
        t.Press();
        t.Press();
        ASSERT_TRUE(t.RunUntilDone(present));
        EXPECT_EQ(t.hudLog->Count("hud:show"), 1);
        // Exactly one hide is required before the iterators below are compared, so that the search
        // for it finds a real entry.
        ASSERT_EQ(t.hudLog->Count("hud:hide"), 1);
        auto show = std::find(t.hudLog->events.begin(), t.hudLog->events.end(), "hud:show");
        auto landed = std::find(t.hudLog->events.begin(), t.hudLog->events.end(), "resources:coins");
        auto hide = std::find(t.hudLog->events.begin(), t.hudLog->events.end(), "hud:hide");
        // First occurrences are compared: the HUD must be up before the first coin lands and may
        // go only after that. A landing that was never logged would give the end iterator and fail
        // the second comparison.
        EXPECT_LT(show, landed);
        EXPECT_LT(landed, hide);
    }
    {
        SCOPED_TRACE("without restoring, the main HUD stays shown");
        RewardViewCase t;
        // The same record as in the block above; only the third argument differs, and with false
        // the hide at the end is left out.
        auto present = t.Present(t.RecordOf({t.Item(ResourceType::Coins, 1)}), {}, false);
        t.Press();
        t.Press();
        ASSERT_TRUE(t.RunUntilDone(present));
        EXPECT_EQ(t.hudLog->Count("hud:show"), 1);
        EXPECT_EQ(t.hudLog->Count("hud:hide"), 0);
    }
    {
        SCOPED_TRACE("gear without a bottom HUD flies to the character button with no gain animation");
        RewardViewCase t;
        // The item refers to this row through its AssetId, "axe", while its key "rare" is a
        // separate value.
        t.gearTable->rows["axe"] = GearData{"axe", "Weapon", {}, {}};
        auto gear = std::make_shared<GearResourceItem>();
        gear->SetKey("rare");
        gear->AssetId = "axe";
        auto record = t.RecordOf<GenericWithoutScreenPresentationData>({gear});
        platform::Vector3 landedAt;
        // The view's position is taken when the handle first completes, so it is the place of
        // landing and not of some later frame.
        t.handles[0]->onFirst = [&] { landedAt = t.presenter->views[0]->gameObject()->transform()->position(); };
        // The last argument leaves out the bottom HUD, so the gear has to find another target and
        // no gain animation can be logged.
        auto present = t.Present(record, {}, false, false);
        ASSERT_TRUE(t.RunUntilDone(present));
        EXPECT_EQ(landedAt, t.locators->character->position());
        EXPECT_EQ(t.hudLog->Count("bottom:gear"), 0);
    }
    {
        SCOPED_TRACE("a quest token flies to the target the quests supply, with no arrival callback");
        RewardViewCase t;
        auto* questTarget = platform::GameObject::Create("QuestTokens")->transform();
        questTarget->SetPosition({7, 8, 0});
        // The target is supplied as a function that returns the transform, and not as a fixed
        // position.
        t.sellXProxy->GetQuestTokenTarget().Add([questTarget] { return platform::ObjectRef<platform::Transform>(questTarget); });
        auto present = t.Present(t.RecordOf<GenericWithoutScreenPresentationData>({t.Item(ResourceType::QuestToken, 4)}));
        ASSERT_TRUE(t.RunUntilDone(present));
        ASSERT_NE(t.particles->Of(ParticleClip::ResourceToQuestToken), nullptr);
        EXPECT_EQ(t.particles->targets[ParticleClip::ResourceToQuestToken], (platform::Vector3{7, 8, 0}));
        EXPECT_EQ(t.particles->Of(ParticleClip::ResourceToQuestToken)->landed, 10);
        // Comparing the whole event list also rules out a show or hide of the main HUD, not just a
        // callback for the landings.
        EXPECT_EQ(t.hudLog->events, (std::vector<std::string>{"resources:scaleUp"})) << "no arrival callback";
        EXPECT_TRUE(t.AllHandlesCompleted());
    }
}

}  // namespace quorvex::tests::GenericRewardViewSystemTest
