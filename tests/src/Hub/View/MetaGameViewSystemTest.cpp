#include "Hub/View/MetaGameViewSystem.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"

#include "Constants/AudioNames.h"
#include "Constants/LocatorsNames.h"
#include "Data/Tooltips/TutorialTooltipType.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

#include "../../App/Scopes/MetagameFakes.h"

using namespace quorvex;

namespace quorvex::tests::MetaGameViewSystemTest {

namespace {

// Records each emission and returns a finished task, so a caller awaiting the fly text can
// complete within the same call. The cancellation token is ignored.
class ViewFlyTexts final : public IFlyTextSystem {
public:
    std::vector<FlyTextEmissionData> emitted;
    platform::Task<> EmitFlyText(FlyTextEmissionData emissionData, platform::CancellationToken) override {
        emitted.push_back(std::move(emissionData));
        return platform::Task<>::Completed();
    }
    void Dispose() override {}
};

using ViewRootHandler = fakes::Handler<UIRootRequest, UIRootResponse>;
using ViewSoundHandler = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
using ViewHapticHandler = fakes::Handler<HapticServiceActivateRequest, HapticServiceActivateResponse>;

// Member order matters here: the runtime is constructed before the game objects and destroyed
// after the other members, and the view is declared after the fakes it is given, so it goes before
// the fixture's references to them.
struct MetaGameViewSystemTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* metaVisuals = platform::GameObject::Create("MetaVisuals", platform::TransformKind::Rect);
    std::shared_ptr<ViewRootHandler> roots = std::make_shared<ViewRootHandler>();
    std::shared_ptr<ViewSoundHandler> sounds = std::make_shared<ViewSoundHandler>();
    std::shared_ptr<ViewHapticHandler> haptics = std::make_shared<ViewHapticHandler>();
    std::shared_ptr<ViewFlyTexts> flyTexts = std::make_shared<ViewFlyTexts>();
    std::shared_ptr<metafakes::ParticleSystem> particles = std::make_shared<metafakes::ParticleSystem>();
    std::shared_ptr<fakes::CountingHandle> handle = std::make_shared<fakes::CountingHandle>();
    platform::GameObject* reviewScreen = platform::GameObject::Create("RateUsGoodReviewScreen");
    std::unique_ptr<MetaGameViewSystem> view;
    int died = 0;

    // The content root has to be set before the configuration is loaded from it. A failed
    // assertion here makes GoogleTest skip the test body, so the tests may use the view without
    // checking it.
    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // The view requests its root while it is being constructed, so the answer must be in place
        // before make_unique below.
        roots->response.rootTransform = metaVisuals->transform();
        auto config = platform::BuiltinAssets::Load<MetagameScreenConfiguration>("Metagame/MetagameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        view = std::make_unique<MetaGameViewSystem>(config, roots, sounds, flyTexts, particles, haptics);
        // Different x and y values let the tests tell which coordinate of the start point reached
        // an emission.
        reviewScreen->transform()->SetPosition({1, 2, 0});
    }
    // Starts one flight from the review screen with the shared handle. The callback counts its
    // calls in died, so completions and landings can be compared separately.
    platform::Task<> PlayCoins(platform::CancellationToken token = {}) {
        return view->PlayCoinsGainedRateUs(reviewScreen->transform(), handle, [this] { ++died; }, token);
    }
    // Counts the coin haptics alone, so a request for another action does not disturb the totals.
    size_t CoinHaptics() const {
        size_t count = 0;
        for (const auto& request : haptics->requests)
            if (request.action == HapticFeedbackData::ActionsUsingHaptic::CoinAnimations) ++count;
        return count;
    }
};

}  // namespace

TEST_F(MetaGameViewSystemTest, TheLocatorsAreMadeUnderTheMetaVisualsRootAndNamed) {
    // Nothing but construction has happened yet, so the single request comes from the constructor.
    ASSERT_EQ(roots->requests.size(), 1u);
    EXPECT_EQ(roots->requests[0].rootType, UIRootRequest::RootType::MetaVisuals);
    MetaLocatorsController* locators = view->GetLocatorsController();
    ASSERT_NE(locators, nullptr);
    EXPECT_EQ(locators->gameObject()->name, LocatorsNames::META_VIEW_LOCATORS);
    EXPECT_EQ(locators->transform()->parent(), metaVisuals->transform());
    EXPECT_TRUE(view->IsActiveScreenMeta());
    // Another page's visuals shown: the Meta root is switched off.
    metaVisuals->SetActive(false);
    // The locators themselves were not touched; the answer has to follow the state of the root
    // above them.
    EXPECT_FALSE(view->IsActiveScreenMeta());
}

// The context arrives as std::any, so the exact stored type decides. An integer is not a tooltip
// type and has to give a null locator, just like an empty context or a tooltip without an anchor.
TEST_F(MetaGameViewSystemTest, TheScreenLocatorRequestAnswersTheBubbleAnchorOfABoxedTooltipTypeOnly) {
    MetaLocatorsController* locators = view->GetLocatorsController();
    struct Case {
        const char* name;
        std::any context;
        platform::Transform* expected;
    };
    const Case cases[] = {
        {"welcome to meta", TutorialTooltipType::TutorialWelcomeToMeta, locators->_tutorialWelcomeToMetaLocator.Get()},
        {"rookie calendar", TutorialTooltipType::TutorialRookieCalendarEvent, locators->_tutorialRookieCalendarLocator.Get()},
        {"good luck has none", TutorialTooltipType::TutorialMetaGoodLuck, nullptr},
        {"none", TutorialTooltipType::None, nullptr},
        {"a plain integer 1", 1, nullptr},
        {"no context", std::any(), nullptr},
    };
    for (const Case& c : cases) {
        const GetScreenLocatorResponse response = view->Invoke(GetScreenLocatorRequest{c.context});
        EXPECT_EQ(response.locator.Get(), c.expected) << c.name;
        // The screen space flag is expected even when no locator is found.
        EXPECT_TRUE(response.inScreenSpace) << c.name;
    }
    // Without this check the first row could pass by comparing null with null.
    EXPECT_NE(locators->_tutorialWelcomeToMetaLocator.Get(), nullptr);
}

TEST_F(MetaGameViewSystemTest, TheLocatorsReplaceOnlyZAndOfferNoDynamicLocators) {
    MetaLocatorsController* locators = view->GetLocatorsController();
    // Of {3, 4, 5} with a z of 7, x and y stay 3 and 4 while 5 gives way to 7.
    const platform::Vector3 camera = locators->TransformWorldToUICamera({3, 4, 5}, 7);
    EXPECT_EQ(camera.x, 3);
    EXPECT_EQ(camera.y, 4);
    EXPECT_EQ(camera.z, 7);
    // The canvas may be null for this call.
    const platform::Vector3 canvas = locators->TransformWorldToUICanvas(nullptr, {3, 4, 5}, 7);
    EXPECT_EQ(canvas.z, 7);
    // Caught by hand instead of with EXPECT_THROW because the message is compared too.
    try {
        locators->GetLocator("coins", "");
        FAIL() << "a dynamic locator was offered";
    } catch (const platform::NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "[MetaLocatorsController] Dynamic locators not implemented.");
    }
}

TEST_F(MetaGameViewSystemTest, TenLandingCoinsCompleteTheHandleOnceAtTheFirstAndReactTenTimes) {
    // The fake keeps the emission open until Finish, so the state during the flight can be
    // examined before any coin lands.
    auto coins = PlayCoins();
    ASSERT_EQ(particles->emissions.size(), 1u);
    const auto& emission = *particles->emissions.back();
    EXPECT_EQ(emission.clip, ParticleClip::ResourceToCoins);
    EXPECT_EQ(emission.data.particleNo, 10);
    EXPECT_EQ(emission.data.from.x, 1);
    ASSERT_EQ(particles->targets.size(), 1u);
    EXPECT_EQ(particles->targets[0].x, view->GetLocatorsController()->GetCoinsLocator()->position().x);
    // Both sounds are requested at the start. The landing sound is timed by its one second delay,
    // not by the first coin that lands.
    ASSERT_EQ(sounds->requests.size(), 2u);
    EXPECT_EQ(sounds->requests[0].id, AudioNames::GENERAL_COIN_APPEAR);
    EXPECT_EQ(sounds->requests[1].id, AudioNames::GENERAL_COIN_LAND);
    EXPECT_EQ(sounds->requests[1].delay, 1.0f);

    // The first landing completes the handle. The next nine bring the callback and haptic totals
    // to 1 + 9 = 10 but must leave the completions at 1.
    particles->Die(1);
    EXPECT_EQ(handle->completions, 1);
    particles->Die(9);
    particles->Finish();
    EXPECT_TRUE(coins.IsCompleted());
    EXPECT_EQ(handle->completions, 1);
    EXPECT_EQ(died, 10);
    EXPECT_EQ(CoinHaptics(), 10u);
    // A flight that runs to its end needs no stop call; that belongs to cancellation.
    EXPECT_TRUE(particles->stopped.empty());
}

TEST_F(MetaGameViewSystemTest, ACoinFlyCancelledBeforeAnyLandingStopsTheEmitterAndCompletesTheHandle) {
    platform::CancellationTokenSource cancel;
    auto coins = PlayCoins(cancel.Token());
    EXPECT_EQ(handle->completions, 0);
    cancel.Cancel();
    // The caller's token has to reach the emission, otherwise cancelling would leave the particles
    // unaware of it.
    ASSERT_TRUE(particles->emissions.back()->token.IsCancellationRequested());
    particles->Finish();
    EXPECT_TRUE(coins.IsCompleted());
    // Cancellation does not surface to the awaiting caller: the task ends as succeeded, not as
    // cancelled.
    EXPECT_EQ(coins.Status(), platform::TaskStatus::Succeeded);
    ASSERT_EQ(particles->stopped.size(), 1u);
    EXPECT_EQ(particles->stopped[0], ParticleClip::ResourceToCoins);
    // No coin landed, yet the handle completes once, so whatever waits on it is released. The
    // landing callback stays uncalled.
    EXPECT_EQ(handle->completions, 1);
    EXPECT_EQ(died, 0);
}

// Here neither a landing nor a cancellation completes the handle, so the end of the emission
// itself has to. The emitter is not stopped, as nothing was cancelled.
TEST_F(MetaGameViewSystemTest, AnEmissionThatEndsWithoutALandingStillCompletesTheHandle) {
    auto coins = PlayCoins();
    EXPECT_EQ(handle->completions, 0);
    particles->Finish();
    EXPECT_TRUE(coins.IsCompleted());
    EXPECT_EQ(handle->completions, 1);
    EXPECT_TRUE(particles->stopped.empty());
    EXPECT_EQ(CoinHaptics(), 0u);
}

// Content without the coins' controller costs the flight, never the reward or the hub.
TEST_F(MetaGameViewSystemTest, WithoutAControllerTheCoinsLandAtOnceAndTheMissingFlightIsLogged) {
    // The view already exists at this point, so the lack of a controller has to be noticed when
    // the coins are played.
    particles->hasControllers = false;
    // The capture must be alive before PlayCoins, which logs during the call.
    GameLoggerCapture lines;
    auto coins = PlayCoins();
    ASSERT_TRUE(coins.IsCompleted());
    EXPECT_EQ(coins.Status(), platform::TaskStatus::Succeeded);
    EXPECT_EQ(handle->completions, 1);
    // One call stands in for the ten landings of a normal flight.
    EXPECT_EQ(died, 1) << "the counter still reacts";
    EXPECT_TRUE(particles->targets.empty());
    EXPECT_TRUE(particles->emissions.empty());
    EXPECT_TRUE(lines.Contains("No particles for clip ResourceToCoins"));
}

TEST_F(MetaGameViewSystemTest, AFlyTextIsATextEmissionOnLayerSevenAtItsStart) {
    // Point is requested but the emission is expected to carry Text, with the y of 2 taken from
    // the review screen's position.
    auto done = view->EmitFlyTextTask("+50", FlyTextControllerType::Point, {}, reviewScreen->transform());
    EXPECT_TRUE(done.IsCompleted());
    ASSERT_EQ(flyTexts->emitted.size(), 1u);
    const FlyTextEmissionData& data = flyTexts->emitted[0];
    EXPECT_EQ(data.type, FlyTextControllerType::Text);
    EXPECT_EQ(data.text, "+50");
    EXPECT_EQ(data.layer, 7.0f);
    EXPECT_EQ(data.position.y, 2);
}

TEST_F(MetaGameViewSystemTest, DisposingDestroysTheLocators) {
    // An ObjectRef can report that its object was destroyed, where a raw pointer would be left
    // dangling.
    const platform::ObjectRef<MetaLocatorsController> locators = view->GetLocatorsController();
    view->Dispose();
    // The destruction is checked after a runtime step, not straight after Dispose.
    runtime.Step();
    EXPECT_TRUE(locators.IsNull());
    // The query must remain callable after disposal and answer false.
    EXPECT_FALSE(view->IsActiveScreenMeta());
}

TEST_F(MetaGameViewSystemTest, WithoutALocatorsTemplateTheServiceCannotBeMade) {
    // A default configuration has no locators prefab, which is the first of the two refused cases.
    auto config = std::make_shared<MetagameScreenConfiguration>();
    EXPECT_ANY_THROW(MetaGameViewSystem(config.get(), roots, sounds, flyTexts, particles, haptics));
    // A template without the locators component is refused too, and leaves nothing behind.
    auto bare = platform::GameObject::CreateDetached("NotLocators");
    config->metaLocatorsPrefab = bare;
    EXPECT_THROW(MetaGameViewSystem(config.get(), roots, sounds, flyTexts, particles, haptics),
                 platform::InvalidOperationException);
    runtime.Step();
    // The one remaining child is the locators object of the view built in SetUp, so the refused
    // template left no copy under the root.
    EXPECT_EQ(metaVisuals->transform()->childCount(), 1);
}

}  // namespace quorvex::tests::MetaGameViewSystemTest
