/*
 * Runs the silver and golden crate popups from their shipped assets and checks their labels,
 * sounds, skipping and flight settings. Each test makes a screen through the fixture, which
 * instantiates the asset and injects recording fakes, then calls the screen and steps the runtime
 * to let its opening play. The content root has to be set before an asset is loaded, which SetUp
 * does. Openings share one cancellation token, so those still playing at the end of a test are
 * stopped together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "Hub/Crate/GoldenCrateScreen.h"
#include "Hub/Crate/SilverCrateScreen.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::CrateScreensTest {

using Sounds = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;
using Texts = fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>;

// A shipped crate popup in the scene, with its sounds recorded and keys localised as "loc <key>".
struct CrateScreensTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<Texts> texts = std::make_shared<Texts>();
    platform::CancellationTokenSource token;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        // An empty key comes back as "loc " with its trailing space, which is how the rarity test
        // recognises a lookup with no key.
        texts->answer = [](const LocalizedStringRequest& request) {
            LocalizedStringResponse response;
            response.localizedText = "loc " + request.key;
            return response;
        };
    }
    // Some tests end while an opening still plays. Cancelling and then stepping one frame lets it
    // wind down while the runtime and the fakes still exist.
    void TearDown() override {
        token.Cancel();
        runtime.Step();
    }
    template <typename T>
    T* Make(const char* path) {
        // Gives null when the asset cannot be loaded, so callers assert on the pointer. Otherwise
        // each call instantiates a new copy. Only sounds and texts are injected; the other five
        // collaborators are null, so a test that leads a screen to one of them must supply a fake
        // first.
        auto shipped = platform::BuiltinAssets::Load<platform::GameObject>(path);
        if (shipped.IsNull()) return nullptr;
        T* screen = platform::Instantiate(shipped.Get())->GetComponent<T>();
        screen->Inject(nullptr, nullptr, sounds, nullptr, texts, nullptr, nullptr);
        return screen;
    }
    BaseCrateScreen* Silver() { return Make<SilverCrateScreen>("Metagame/Screens/SilverCrateScreen"); }
};

TEST_F(CrateScreensTest, EachRarityHasItsLabelColourAndFrameAndAnyOtherTextShowsTheEmptyKeyInWhite) {
    BaseCrateScreen* screen = Silver();
    ASSERT_NE(screen, nullptr);
    const GearSpritesConfiguration& sprites = *screen->_gearSpritesConfiguration.Get();
    struct Case {
        const char* rarity;
        const char* label;
        platform::Color color;
        const platform::Sprite* frame;
    };
    // The colours and frames expected come from the screen and its sprite configuration, so
    // changing the artwork does not break the test; only the mapping from rarity to field is fixed
    // here.
    const Case cases[] = {
        {"common", "loc GEAR.RARITY.COMMON", screen->_commonColor, sprites.commonSprite.Get()},
        {"mythical", "loc GEAR.RARITY.MYTHICAL", screen->_mythicalColor, sprites.mythicalSprite.Get()},
        // Upper case is outside the table too.
        {"Epic", "loc ", platform::Color::white(), nullptr},
        {"golden", "loc ", platform::Color::white(), nullptr},
    };
    for (const Case& c : cases) {
        // Starts every case from a frame that none of them expects. Without it, a null or
        // unchanged frame could be left over from an earlier case instead of being set by
        // UpdateVisuals.
        screen->_gearRarityImage->sprite = sprites.rareSprite;
        screen->UpdateVisuals(c.rarity, "GEAR.NAME.HANDGUN");
        EXPECT_EQ(screen->_rarityText->text(), c.label) << c.rarity;
        EXPECT_EQ(screen->_rarityText->color, c.color) << c.rarity;
        EXPECT_EQ(screen->_gearRarityImage->sprite.Get(), c.frame) << c.rarity;
        // The gear's name is localised whether or not the rarity is known.
        EXPECT_EQ(screen->_gearNameText->text(), "loc GEAR.NAME.HANDGUN") << c.rarity;
    }
}

TEST_F(CrateScreensTest, EachCratePlaysOnlyItsOwnSound) {
    struct Case {
        bool golden;
        const char* sound;
    };
    for (const Case c : {Case{false, "crate_silver"}, Case{true, "crate_gold"}}) {
        sounds->requests.clear();
        BaseCrateScreen* screen = c.golden ? static_cast<BaseCrateScreen*>(Make<GoldenCrateScreen>("Metagame/Screens/GoldenCrateScreen"))
                                           : Silver();
        ASSERT_NE(screen, nullptr);
        auto shown = screen->ShowScreen(c.golden, token.Token());
        // The sound is requested within ShowScreen itself, before any frame, and exactly once.
        ASSERT_EQ(sounds->requests.size(), 1u);
        EXPECT_EQ(sounds->requests[0].id, c.sound);
        EXPECT_FALSE(shown.IsCompleted()) << "the opening plays";
    }
}

TEST_F(CrateScreensTest, SkippingAfterTheOpeningEndedChangesNothing) {
    BaseCrateScreen* screen = Silver();
    ASSERT_NE(screen, nullptr);
    auto shown = screen->ShowScreen(false, token.Token());
    // The loop is bounded at 200 steps of 0.1, 20 in total, so an opening that never ends fails
    // the assertion below instead of hanging the run.
    for (int i = 0; i < 200 && !shown.IsCompleted(); ++i) runtime.Step(0.1);
    ASSERT_TRUE(shown.IsCompleted());
    auto* director = screen->_playableDirector.Get();
    // Noted before the skip, because a late skip must neither move the timeline nor hide the gear
    // that is now on show.
    const double time = director->time();
    ASSERT_TRUE(screen->_resourceItem->activeSelf());
    screen->SkipAnimation();
    EXPECT_TRUE(screen->_resourceItem->activeSelf());
    EXPECT_DOUBLE_EQ(director->time(), time);

    // While it still plays, a skip jumps to the end and hides the crate's own gear.
    BaseCrateScreen* fresh = Silver();
    auto again = fresh->ShowScreen(false, token.Token());
    // A short step: the opening has begun but is far from its end, so the skip has something to
    // cut short.
    runtime.Step(0.05);
    ASSERT_FALSE(again.IsCompleted());
    fresh->SkipAnimation();
    // The gear is hidden at once, whereas the task of ShowScreen completes only with the next
    // step.
    EXPECT_FALSE(fresh->_resourceItem->activeSelf());
    runtime.Step(0.05);
    EXPECT_TRUE(again.IsCompleted());
}

// The gear that comes out hovers and then flies off along the crate's own settings; every opening
// gets its own copy of them, as the gear's view may change what it is given.
TEST_F(CrateScreensTest, EachCrateShipsTheGearsHoverAndFlightAndEveryOpeningHasItsOwnCopy) {
    for (const char* path : {"Metagame/Screens/SilverCrateScreen", "Metagame/Screens/GoldenCrateScreen"}) {
        SCOPED_TRACE(path);
        // Asking for the base type finds whichever crate component the asset carries, so one loop
        // serves both crates. Two instances are made from the same asset so that their settings
        // can be compared.
        BaseCrateScreen* first = Make<BaseCrateScreen>(path);
        BaseCrateScreen* second = Make<BaseCrateScreen>(path);
        ASSERT_NE(first, nullptr);
        const auto settings = first->GetPresentationAnimationConfig();
        ASSERT_NE(settings, nullptr);
        EXPECT_NE(settings->hoverTimeline.Get(), nullptr);
        EXPECT_GT(settings->hoverTimeline->duration, 0.0);
        // With this type the flight follows the two translate curves, so their end values matter:
        // 1 at time 1 means the whole way to the target, while a smaller value would stop short.
        EXPECT_EQ(settings->hideResourceAnimationType, ResourceAnimationType::AnimationCurve);
        EXPECT_GT(settings->hideDuration, 0.0f);
        EXPECT_FLOAT_EQ(settings->hideTranslateX.Evaluate(1.0f), 1.0f) << "the flight ends on its target";
        EXPECT_FLOAT_EQ(settings->hideTranslateY.Evaluate(1.0f), 1.0f);
        // Different objects with the same duration: the settings are copied from the asset, not
        // shared between instances or rebuilt with other values.
        EXPECT_NE(second->GetPresentationAnimationConfig(), settings);
        EXPECT_EQ(second->GetPresentationAnimationConfig()->hideDuration, settings->hideDuration);
    }
}

}  // namespace quorvex::tests::CrateScreensTest
