/*
 * Spins the lucky chest wheel and checks where it stops, which segments win, how coins and arrows
 * move on the way, and how skipping, cancelling and repeated requests behave. Most tests use a
 * hand-built screen with round configuration numbers, so each frame can be worked out by hand; the
 * last one uses the template and configuration from the content folder. A spin is a task moved on
 * by runtime steps of a chosen length. A screen accepts one spin, so tests that need more must
 * build a new screen.
 */
#include "Level/Screens/QuorvexLuckyChestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Level/Screens/QuorvexScreenSystem.h"
#include "UI/UIRootService.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::QuorvexLuckyChestScreenTest {

namespace {

// Children start inactive unless asked otherwise, so a later active flag shows that the screen
// switched the object on.
platform::GameObject* Child(platform::GameObject* parent, const std::string& name, bool active = false) {
    auto* child = platform::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->SetActive(active);
    return child;
}

// Folds an angle from 0 to 360 into the range above -180 up to 180, so a small backward tilt
// compares directly: 340 becomes -20, and 270 becomes -90. Near 180 the sign can flip with
// rounding.
float ZAngle(const platform::ObjectRef<platform::GameObject>& object) {
    float z = object->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// A wheel with every segment's image, highlight and anchor, one extra arrow for two and two for three.
class QuorvexLuckyChestScreenTest : public ::testing::Test {
protected:
    // Members are built in this order: the runtime exists before the objects, and the root before
    // the screen component added to it.
    platform::Runtime runtime;
    std::shared_ptr<LuckyChestWheelConfiguration> configuration = std::make_shared<LuckyChestWheelConfiguration>();
    platform::GameObject* root = platform::GameObject::Create("QuorvexLuckyChestScreen");
    QuorvexLuckyChestScreen* screen = root->AddComponent<QuorvexLuckyChestScreen>();

    // A rotation time of 1 s with steps of 1/8 s gives eight frames per spin. The margins of 1
    // degree, the tilt of 20 and the return of 5 per frame are the numbers behind the expected
    // arrow angles.
    void SetUp() override {
        configuration->luckyChestWheelRotationTime = 1;
        configuration->luckyChestWheelArrowMaxBumpMargin = 1;
        configuration->luckyChestWheelArrowMinBumpMargin = 1;
        configuration->luckyChestWheelArrowMaxRotationDegrees = 20;
        configuration->luckyChestWheelArrowRotationPerFrame = 5;
        configuration->luckyChestWheelInterpolationValue = 0.5f;
        // A straight line from 0 to 1 makes the turned share equal to the elapsed share, so the
        // wheel moves by the same angle in each frame.
        screen->_wheelRotationCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        screen->_wheel = Child(root, "Wheel", true);
        screen->_coinsCounter = Child(root, "Counter")->AddComponent<platform::TextLabel>();
        screen->_coinIcon = Child(root, "CoinIcon");
        screen->_bottomImage = Child(root, "Bottom", true)->AddComponent<platform::Image>();
        screen->_tapToSkipText = Child(root, "TapToSkip");
        screen->_skipButton = Child(root, "Skip");
        screen->_arrow = Child(root, "Arrow", true);
        screen->_doubleArrows = {Child(root, "Double")};
        screen->_threeArrows = {Child(root, "ThreeLeft"), Child(root, "ThreeRight")};
        // Image, overlay and reward parent are appended together, so index k means the same
        // segment in all three lists.
        for (int k = 0; k < QuorvexLuckyChestScreen::SEGMENT_COUNT; ++k) {
            auto* segment = Child(screen->_wheel.Get(), "Segment" + std::to_string(k), true);
            screen->_powerupImages.push_back(segment->AddComponent<platform::Image>());
            screen->_powerupOverlay.push_back(Child(segment, "Overlay"));
            screen->_powerupParents.push_back(Child(segment, "Rewards", true));
        }
        // Comes last, when the configuration and the template fields are filled.
        screen->Initialize(configuration);
    }
    void TearDown() override { root->DestroyImmediately(); }
    // Replaces the screen within one test. The old root is destroyed first, and the normal
    // tear-down later destroys the newest one. The configuration object is kept and filled again
    // with the same values.
    void Rebuild() {
        TearDown();
        root = platform::GameObject::Create("QuorvexLuckyChestScreen");
        screen = root->AddComponent<QuorvexLuckyChestScreen>();
        SetUp();
    }

    // Lists the lit segments in rising index order, not in the order of the arrows.
    std::vector<int32_t> Highlighted() const {
        std::vector<int32_t> lit;
        for (int k = 0; k < QuorvexLuckyChestScreen::SEGMENT_COUNT; ++k)
            if (screen->_powerupOverlay[k]->activeSelf()) lit.push_back(k);
        return lit;
    }
    // The limit of 200 frames, 25 s of game time, turns a spin that never ends into a failure
    // instead of a hang. The assertion leaves only this helper, so the calling test goes on after
    // it.
    void SpinToEnd(platform::Task<>& spin) {
        for (int frame = 0; frame < 200 && !spin.IsCompleted(); ++frame) runtime.Step(0.125);
        ASSERT_TRUE(spin.IsCompleted());
    }
};

// One row of the spin table: the requested degrees, the arrow count, the degrees after rounding,
// and the winners in arrow order with the main arrow first.
struct SpinCase {
    std::string name;
    int32_t degrees;
    int32_t arrows;
    float turned;
    std::vector<int32_t> won;
};

}  // namespace

TEST_F(QuorvexLuckyChestScreenTest, TurnsByWholeSegmentsAndWinsTheSegmentsUnderTheArrows) {
    // A segment is 22.5 degrees. 1000 / 22.5 is 44.4, rounded to 44 segments or 990 degrees, and
    // 44 mod 16 gives winner 12. The second arrow of two sits 8 segments on: (12 + 8) mod 16 = 4.
    // With three arrows the extra ones sit 5 and 11 segments on, giving 17 mod 16 = 1 and 23 mod
    // 16 = 7.
    const std::vector<SpinCase> cases = {
        {"one arrow", 1000, 1, 990, {12}},
        {"two arrows", 1000, 2, 990, {12, 4}},
        {"three arrows", 1000, 3, 990, {12, 1, 7}},
        {"one full turn", 360, 1, 360, {0}},
        {"three full turns, three arrows", 1080, 3, 1080, {0, 5, 11}},
        {"two segments, three arrows", 45, 3, 45, {2, 7, 13}},
        {"four segments, three arrows", 90, 3, 90, {4, 9, 15}},
        {"no turn, three arrows", 0, 3, 0, {0, 5, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen that has already spun ignores further requests, so without a new one each later
        // row would see the first row's result.
        Rebuild();
        screen->SetNumberOfArrows(c.arrows);
        auto spin = screen->RotateWheel(c.degrees, {});
        SpinToEnd(spin);
        EXPECT_FLOAT_EQ(screen->roundedDegrees(), c.turned);
        EXPECT_EQ(screen->GetWonPowerUpsIndexes(), c.won);
        // The winners come in arrow order, such as 12, 1, 7, while Highlighted() gives 1, 7, 12,
        // so a sorted copy is compared.
        std::vector<int32_t> expectedLit = c.won;
        std::sort(expectedLit.begin(), expectedLit.end());
        EXPECT_EQ(Highlighted(), expectedLit);
        EXPECT_TRUE(screen->_tapToSkipText->activeSelf());
    }
}

TEST_F(QuorvexLuckyChestScreenTest, RoundsHalfSegmentsToTheEvenNeighbour) {
    // Ties go to the even segment count: 1001.25 is 44.5 segments and becomes 44, or 990 degrees,
    // while 1023.75 is 45.5 and becomes 46, or 1035. 1012.5 is exactly 45 segments and stays.
    const std::vector<std::pair<float, float>> cases = {
        {1000.0f, 990.0f}, {1001.25f, 990.0f}, {1023.75f, 1035.0f}, {11.25f, 0.0f}, {33.75f, 45.0f}, {1012.5f, 1012.5f}};
    for (const auto& [requested, turned] : cases) {
        SCOPED_TRACE(requested);
        EXPECT_FLOAT_EQ(QuorvexLuckyChestScreen::RoundToWholeSegments(requested), turned);
    }
}

TEST_F(QuorvexLuckyChestScreenTest, SpinsAlongTheCurveCountingCoinsAndBumpingTheArrowsAtBoundaries) {
    screen->SetNumberOfArrows(3);
    screen->SetCoinsCounterLimit(80);
    // 40 degrees over one second in frames of 1/8 s: 5 degrees a frame, a boundary only at 0.
    auto spin = screen->RotateWheel(40.0f, {});
    // At angle 0 the arrows are knocked to the full -20, then come back by 5 a frame and rest at
    // -5. The next boundary, 22.5, lies between the frames at 20 and 25 degrees, both outside the
    // 1 degree margin, so no second bump follows.
    const std::vector<float> tilts = {-20, -15, -10, -5, -5, -5, -5, -5};
    for (size_t frame = 0; frame < tilts.size(); ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_FALSE(spin.IsCompleted());
        // Frame 0 is checked before any step, so RotateWheel itself makes the first placement. The
        // 40 degrees are used as given: rounded to 45, the wheel would move 5.625 a frame.
        EXPECT_NEAR(ZAngle(screen->_wheel), 5.0f * frame, 1e-3);
        // The limit of 80 spread over eight frames adds 10 coins a frame.
        EXPECT_EQ(screen->_coinsCounter->text(), std::to_string(10 * frame));
        // The drawn angle is half the tilt, by the interpolation value of 0.5, so the first frame
        // shows -10. The side arrows add the same tilt to their rest angles of -113 and 113.
        EXPECT_NEAR(ZAngle(screen->_arrow), 0.5f * tilts[frame], 1e-3);
        EXPECT_NEAR(ZAngle(screen->_threeArrows[0]), -113 + 0.5f * tilts[frame], 1e-3);
        EXPECT_NEAR(ZAngle(screen->_threeArrows[1]), 113 + 0.5f * tilts[frame], 1e-3);
        runtime.Step(0.125);
    }
    // The last frame's placement stays: nothing moves to the end angle.
    EXPECT_TRUE(spin.IsCompleted());
    // The eighth step reaches 1 s and ends the task without placing anything, so the state from
    // 0.875 s remains: 35 degrees and 70 coins.
    EXPECT_NEAR(ZAngle(screen->_wheel), 35.0f, 1e-3);
    EXPECT_EQ(screen->_coinsCounter->text(), "70");
}

TEST_F(QuorvexLuckyChestScreenTest, ASkipBeforeTheSpinPlacesEverythingAtTheEndInTheFirstFrame) {
    screen->SetNumberOfArrows(2);
    screen->SetCoinsCounterLimit(80);
    // A value other than 0 and the limit of 80, so the later check can tell that a skipped spin
    // neither counts up nor resets the coins.
    screen->SetCoinsCounter(3);
    screen->SkipRotation();
    auto spin = screen->RotateWheel(1000, {});
    // The skip is remembered from before the spin, so the task ends inside the call with no frame
    // run.
    EXPECT_TRUE(spin.IsCompleted());
    EXPECT_NEAR(ZAngle(screen->_wheel), 990.0f - 3 * 360.0f, 1e-3);
    EXPECT_NEAR(ZAngle(screen->_arrow), 0.0f, 1e-3);
    // The opposite arrow rests at half a turn, where ZAngle may return 180 or just above -180, so
    // only the size is compared.
    EXPECT_NEAR(std::abs(ZAngle(screen->_doubleArrows[0])), 180.0f, 1e-3);
    EXPECT_EQ(screen->_coinsCounter->text(), "3");
    EXPECT_EQ(screen->GetWonPowerUpsIndexes(), (std::vector<int32_t>{12, 4}));
    EXPECT_EQ(Highlighted(), (std::vector<int32_t>{4, 12}));
}

TEST_F(QuorvexLuckyChestScreenTest, ASecondSpinRequestDoesNothing) {
    auto first = screen->RotateWheel(1000, {});
    runtime.Step(0.125);
    // A request during a spin returns a finished task and must not disturb the running one. The
    // request after the end is refused as well: the rounded degrees stay 990 instead of becoming
    // 45.
    auto during = screen->RotateWheel(45, {});
    EXPECT_TRUE(during.IsCompleted());
    SpinToEnd(first);
    const float angle = ZAngle(screen->_wheel);
    auto after = screen->RotateWheel(45, {});
    EXPECT_TRUE(after.IsCompleted());
    runtime.Step(0.125);
    EXPECT_FLOAT_EQ(screen->roundedDegrees(), 990.0f);
    EXPECT_FLOAT_EQ(ZAngle(screen->_wheel), angle);
    EXPECT_EQ(screen->GetWonPowerUpsIndexes(), std::vector<int32_t>{12});
}

TEST_F(QuorvexLuckyChestScreenTest, ACancelledSpinStopsWhereItIs) {
    platform::CancellationTokenSource source;
    auto spin = screen->RotateWheel(90.0f, source.Token());
    runtime.Step(0.125);
    // One frame has turned the wheel 90 / 8 = 11.25 degrees. The next step must not move it to
    // 22.5, and the task ends as Succeeded although it was cancelled.
    source.Cancel();
    runtime.Step(0.125);
    EXPECT_TRUE(spin.IsCompleted());
    EXPECT_EQ(spin.Status(), platform::TaskStatus::Succeeded);
    EXPECT_NEAR(ZAngle(screen->_wheel), 90.0f / 8, 1e-3);
}

TEST_F(QuorvexLuckyChestScreenTest, ArrowsAndIconsFollowWhatTheTemplateHolds) {
    // Without an arrow object for two, a request for two falls back to one. Three uses its own
    // list and still works, and the unsupported count of four also gives one.
    screen->_doubleArrows.clear();
    screen->SetNumberOfArrows(2);
    EXPECT_EQ(screen->numberOfArrows(), 1);
    screen->SetNumberOfArrows(3);
    EXPECT_EQ(screen->numberOfArrows(), 3);
    EXPECT_TRUE(screen->_threeArrows[0]->activeSelf() && screen->_threeArrows[1]->activeSelf());
    screen->SetNumberOfArrows(4);
    EXPECT_EQ(screen->numberOfArrows(), 1);

    auto health = std::make_shared<platform::Sprite>("T_Powerups_Health", platform::Rect{0, 0, 1, 1});
    auto coin = std::make_shared<platform::Sprite>("T_Powerups_Coin", platform::Rect{0, 0, 1, 1});
    // The list is shorter than the wheel: image 3 gets no sprite. The image given the health
    // sprite is disabled, while its neighbours stay enabled.
    screen->SetPowerupImages({coin, health, coin});
    EXPECT_TRUE(screen->_powerupImages[0]->sprite == coin.get());
    EXPECT_FALSE(screen->_powerupImages[1]->enabled());
    EXPECT_TRUE(screen->_powerupImages[2]->enabled());
    EXPECT_TRUE(screen->_powerupImages[3]->sprite.IsNull());

    // Valid indexes run from 0 to 15. Highlighting outside them is ignored, but asking for a
    // reward parent outside them throws.
    screen->HighlightPowerUp(16);
    screen->HighlightPowerUp(-1);
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(screen->GetRewardParent(15), screen->_powerupParents[15]->transform());
    EXPECT_THROW(screen->GetRewardParent(16), platform::ArgumentOutOfRangeException);
}

namespace {

// Set-up for the screen made from real content. The screen system gets only its configuration and
// the UI root; its other dependencies are null.
struct LuckyChestScreenContent : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<UIRootService> uiRoot = std::make_shared<UIRootService>(nullptr);
    std::shared_ptr<QuorvexScreenSystem> screens;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        screens = std::make_shared<QuorvexScreenSystem>(
            platform::BuiltinAssets::Load<QuorvexScreenConfiguration>("Level/QuorvexScreenConfiguration"), nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, uiRoot);
    }
    void TearDown() override {
        // Tear-down also runs after a failed set-up, when the system may not have been created.
        if (screens) screens->Dispose();
    }
};

}  // namespace

TEST_F(LuckyChestScreenContent, TheLevelTemplateSpinsAThreeArrowWheelToItsSegments) {
    auto* screen = screens->CreateScreen<QuorvexLuckyChestScreen>();
    ASSERT_NE(screen, nullptr);
    auto configuration = platform::BuiltinAssets::Load<LuckyChestWheelConfiguration>("Level/LuckyChestWheelConfiguration");
    ASSERT_FALSE(configuration.IsNull());
    // The lowest configured rotation must cover at least five segments, 112.5 degrees.
    EXPECT_GE(configuration->luckyChestWheelLowestRotationValue, 5 * QuorvexLuckyChestScreen::SEGMENT_DEGREES);
    screen->Initialize(configuration.Lock());
    EXPECT_EQ(screen->_powerupImages.size(), 16u);
    EXPECT_NE(screen->GetCoinsSprite(), nullptr);
    screen->SetNumberOfArrows(3);
    screen->TurnOnCoinsCounter();
    EXPECT_TRUE(screen->_bottomImage->sprite == screen->_bottomImageSprite);
    screen->SetCoinsCounterLimit(120);
    screen->TurnOnSkipButton();
    auto spin = screen->RotateWheel(1000, {});
    // At 60 frames a second the limit is 10 s, so the configured rotation time has to stay below
    // that.
    for (int frame = 0; frame < 600 && !spin.IsCompleted(); ++frame) runtime.Step(1.0 / 60);
    ASSERT_TRUE(spin.IsCompleted());
    EXPECT_EQ(screen->GetWonPowerUpsIndexes(), (std::vector<int32_t>{12, 1, 7}));
    // The last frame stops just short of the end, as in the hand-built spin, hence the 1 degree of
    // slack here and the 115 of 120 coins accepted below.
    EXPECT_NEAR(ZAngle(screen->_wheel), 990.0f - 3 * 360.0f, 1.0f);
    EXPECT_GE(screen->currentCoinsCounter(), 115);
    EXPECT_TRUE(screen->_skipButton->activeSelf());
    for (int32_t k : {12, 1, 7}) EXPECT_TRUE(screen->_powerupOverlay[k]->activeSelf()) << k;
}

}  // namespace quorvex::tests::QuorvexLuckyChestScreenTest
