/*
 * Checks the character screen's slots, its gear grid, its category tabs and the moves between its
 * equipment, inventory and merge views. Equipping moves a tile from the grid into a slot and
 * unequipping puts it back, while the current view and the filled slots together decide whether
 * the glow shows. Cancellation has different results by animation and moment: before the call it
 * jumps to the end state, during a category fade it throws and leaves the alphas, and during a
 * view change it ends normally. The tests use cancelled tokens as a way to reach an end state
 * without stepping frames.
 */
#include "Hub/Screens/CharacterScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "Game/Screens/GameScreenSystem.h"
#include "Utils/GearItemHelper.h"
#include "platform/Exceptions.h"
#include "platform/tasks/CancellationToken.h"

#include "MetaScreenFixture.h"

using namespace quorvex;

namespace quorvex::tests::CharacterScreenTest {

namespace {

// The seven types that have a slot and a tab. The values 7 and -1 serve below as types outside
// this range.
constexpr GearType AllTypes[] = {GearType::Headwear, GearType::Eyewear,  GearType::Chestwear, GearType::Handwear,
                                 GearType::Legwear,  GearType::Footwear, GearType::Weapon};

// The character screen from the game scope's shipped template, with gear tiles made from the
// shipped tile in its grid.
struct CharacterScreenTest : metascreens::MetaScreenFixture {
    std::shared_ptr<GameScreenSystem> gameScreens;
    CharacterScreen* screen = nullptr;
    platform::ObjectRef<platform::GameObject> tileTemplate;
    // Shared by the animations that a test does not mean to cancel. TearDown cancels it, so that
    // one still running is told to stop before its screen goes.
    platform::CancellationTokenSource token;

    void SetUp() override {
        MetaScreenFixture::SetUp();
        auto config = platform::BuiltinAssets::Load<GameScreenConfiguration>("Game/GameScreenConfiguration");
        ASSERT_FALSE(config.IsNull());
        // The services these tests do not use are null. Clicks, sounds and localization come from
        // the base fixture, which must have been set up before this line.
        gameScreens = std::make_shared<GameScreenSystem>(config, clicks, nullptr, sounds, nullptr, nullptr, localization, nullptr,
                                                         std::make_shared<UIRootService>(nullptr));
        screen = gameScreens->CreateScreen<CharacterScreen>();
        ASSERT_NE(screen, nullptr);
        tileTemplate = platform::BuiltinAssets::Load<platform::GameObject>("Metagame/Screens/CharacterGearTile");
        ASSERT_FALSE(tileTemplate.IsNull());
    }
    // The screens go before the base fixture whose services they use. The null check covers a
    // set-up that stopped at the configuration assert.
    void TearDown() override {
        token.Cancel();
        if (gameScreens) gameScreens->Dispose();
        MetaScreenFixture::TearDown();
    }

    // Without a parent the tile goes into the grid. The name is what GridNames later compares.
    RewardGearComponent* Tile(const std::string& name, platform::Transform* parent = nullptr) {
        auto* tile = platform::Instantiate(tileTemplate.Get(), parent ? parent : screen->GetGridLayoutGroup(), false);
        tile->name = name;
        return tile->GetComponent<RewardGearComponent>();
    }
    // Names in sibling order, which is the order the grid tests check.
    std::vector<std::string> GridNames() const {
        std::vector<std::string> names;
        platform::Transform* grid = screen->GetGridLayoutGroup();
        for (int child = 0; child < grid->childCount(); ++child) names.push_back(grid->GetChild(child)->gameObject()->name);
        return names;
    }
    // The true asks to skip the animation, so the task must be complete on return and no frame is
    // needed.
    void ShowInventoryView() {
        auto shown = screen->PlayMergeToInventoryAnimation(token.Token(), true);
        ASSERT_TRUE(shown.IsCompleted());
    }
    // A token cancelled before the call makes the transition finish within the call.
    void ShowEquipmentView() {
        platform::CancellationTokenSource atOnce;
        atOnce.Cancel();
        ASSERT_TRUE(screen->PlayInventoryToEquipmentAnimation(atOnce.Token()).IsCompleted());
    }
    bool GlowShown() const { return screen->_glowingSlot->activeSelf(); }
};

}  // namespace

TEST_F(CharacterScreenTest, TheTemplateNamesEachSlotForItsTypeAndKeepsItsButtonsQuietUntilTheHubRegistersThem) {
    for (GearType type : AllTypes) {
        ASSERT_NE(screen->GetEquippedSlot(type), nullptr);
        EXPECT_EQ(screen->GetEquippedSlot(type)->gameObject()->name, "slot_" + GearItemHelper::FromEnumToStringGearType(type));
        EXPECT_NE(screen->GetCategoryImage(type), nullptr);
        EXPECT_FALSE(screen->IsGearAlreadyEquipped(type));
    }
    // One value above the range and one below it: both lookups answer null instead of reading
    // outside their slots.
    EXPECT_EQ(screen->GetEquippedSlot(static_cast<GearType>(7)), nullptr);
    EXPECT_EQ(screen->GetCategoryImage(static_cast<GearType>(-1)), nullptr);

    auto* weaponSlot = screen->GetEquippedSlot(GearType::Weapon)->gameObject()->GetComponent<platform::Button>();
    weaponSlot->Press();
    // The slot button publishes nothing until RegisterAllButtons(true) has run. The same press
    // afterwards publishes the slot's object name.
    EXPECT_TRUE(clicks->published.empty());
    screen->RegisterAllButtons(true);
    weaponSlot->Press();
    ASSERT_EQ(clicks->published.size(), 1u);
    EXPECT_EQ(clicks->published[0].buttonName, "slot_Weapon");
}

TEST_F(CharacterScreenTest, AnEquippedTileReturnsToItsGridPlaceWhateverMovedMeanwhile) {
    std::vector<RewardGearComponent*> tiles;
    for (int i = 0; i < 7; ++i) tiles.push_back(Tile("t" + std::to_string(i)));
    RewardGearComponent* fifth = tiles[4];
    // Values that differ from the centred ones expected after equipping, so the reset of position
    // and anchors can be seen.
    fifth->rectTransform()->anchoredPosition = {30, 40};
    fifth->rectTransform()->anchorMin = {0, 1};

    // Equipping reparents the tile to its slot and centres it there; the grid index it had, 4, is
    // kept for its return.
    screen->SetEquipStatus(GearType::Legwear, fifth, true);
    EXPECT_EQ(fifth->transform()->parent(), screen->GetEquippedSlot(GearType::Legwear));
    EXPECT_TRUE(screen->IsGearAlreadyEquipped(GearType::Legwear));
    EXPECT_EQ(fifth->rectTransform()->anchoredPosition, (platform::Vector2{0, 0}));
    EXPECT_EQ(fifth->rectTransform()->anchorMin, (platform::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(fifth->rectTransform()->anchorMax, (platform::Vector2{0.5f, 0.5f}));

    // Meanwhile the first tile leaves and a new one joins at the end.
    platform::Object::DestroyNow(tiles[0]->gameObject());
    Tile("late");
    // The kept index is absolute. With t0 gone and "late" added the grid reads t1, t2, t3, t5, t6,
    // late, so index 4 puts t4 after t5 and not back between its old neighbours.
    screen->SetEquipStatus(GearType::Legwear, fifth, false);
    EXPECT_FALSE(screen->IsGearAlreadyEquipped(GearType::Legwear));
    EXPECT_EQ(fifth->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"t1", "t2", "t3", "t5", "t4", "t6", "late"}));

    // A tile never equipped here is appended; nothing else moves.
    RewardGearComponent* stranger = Tile("stranger", screen->GetEquippedSlot(GearType::Weapon));
    // The tile was placed in the slot directly, without an equip call, so there is no kept index
    // for it.
    screen->SetEquipStatus(GearType::Weapon, stranger, false);
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"t1", "t2", "t3", "t5", "t4", "t6", "late", "stranger"}));

    // No tile: nothing changes, not even the placeholder.
    screen->SetEquipStatus(GearType::Headwear, nullptr, true);
    EXPECT_FALSE(screen->IsGearAlreadyEquipped(GearType::Headwear));
}

TEST_F(CharacterScreenTest, ACategoryChangeShowsTheGlowOnlyInTheInventoryViewOverAFilledSlot) {
    struct Case {
        bool inventoryView;
        bool slotFilled;
        bool glow;
    };
    // The equipment view hides the glow whether the slot is filled or empty; the inventory view
    // shows it for the filled slot alone.
    const Case cases[] = {{false, true, false}, {false, false, false}, {true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        if (c.inventoryView) ShowInventoryView();
        else ShowEquipmentView();
        RewardGearComponent* tile = Tile("chest");
        screen->SetEquipStatus(GearType::Chestwear, tile, c.slotFilled);
        // Starts from the opposite of the expected state, so a selection that leaves the glow
        // alone fails.
        screen->_glowingSlot->SetActive(!c.glow);
        platform::CancellationTokenSource cancelled;
        cancelled.Cancel();
        auto selected = screen->SelectCategoryAnimation(GearType::Headwear, GearType::Chestwear, cancelled.Token());
        EXPECT_TRUE(selected.IsCompleted());
        EXPECT_EQ(GlowShown(), c.glow) << c.inventoryView << c.slotFilled;
        // Empties the slot and removes the tile, so the next case does not find the slot filled by
        // this one.
        screen->SetEquipStatus(GearType::Chestwear, tile, false);
        platform::Object::DestroyNow(tile->gameObject());
    }
}

TEST_F(CharacterScreenTest, ACancelledCategorySelectionSetsBothTabsToTheirEndsAtOnce) {
    platform::Image* weapon = screen->GetCategoryImage(GearType::Weapon);
    platform::Image* helmet = screen->GetCategoryImage(GearType::Headwear);
    // Both tabs start at the opposite end of their fade, and with distinct colours, so the checks
    // show that alpha changes while red, green and blue stay.
    weapon->color = {0.2f, 0.4f, 0.6f, 0.3f};
    helmet->color = {0.9f, 0.8f, 0.7f, 1.0f};
    platform::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto selected = screen->SelectCategoryAnimation(GearType::Headwear, GearType::Weapon, cancelled.Token());
    ASSERT_TRUE(selected.IsCompleted());
    // Cancelled before the start, the selection still counts as a normal finish, so reading its
    // result does not throw.
    EXPECT_NO_THROW(selected.GetResult());
    EXPECT_EQ(weapon->color, (platform::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(helmet->color, (platform::Color{0.9f, 0.8f, 0.7f, 0.3f}));
}

TEST_F(CharacterScreenTest, TheCategoryFadeFollowsItsCurveAndACancelledFrameWaitLeavesTheAlphas) {
    platform::Image* eyes = screen->GetCategoryImage(GearType::Eyewear);
    platform::Image* helmet = screen->GetCategoryImage(GearType::Headwear);
    helmet->color.a = 1.0f;
    // Reads the screen's own curve, so the expected alphas follow whatever shape the curve has.
    const auto eased = [this](float t) { return screen->_categoryOpacityAnimationCurve.Evaluate(t); };
    // The first step runs at once, with this frame's delta: a quarter of the 0.2 s.
    runtime.Step(0.05);
    auto selected = screen->SelectCategoryAnimation(GearType::Headwear, GearType::Eyewear, token.Token());
    // The tab entered goes from 0.3 to 1 and the tab left from 1 to 0.3, both by the same eased
    // share of 0.7. After the next 0.05 s the share is taken at half time.
    EXPECT_NEAR(eyes->color.a, 0.3f + 0.7f * eased(0.25f), 1e-4);
    EXPECT_NEAR(helmet->color.a, 1.0f - 0.7f * eased(0.25f), 1e-4);
    runtime.Step(0.05);
    EXPECT_NEAR(eyes->color.a, 0.3f + 0.7f * eased(0.5f), 1e-4);
    // Two more frames cover the rest of the 0.2 s. The bound of four keeps a fade that does not
    // end from hanging the test.
    for (int i = 0; i < 4 && !selected.IsCompleted(); ++i) runtime.Step(0.05);
    ASSERT_TRUE(selected.IsCompleted());
    EXPECT_FLOAT_EQ(eyes->color.a, 1.0f);
    EXPECT_FLOAT_EQ(helmet->color.a, 0.3f);

    platform::CancellationTokenSource stopped;
    auto back = screen->SelectCategoryAnimation(GearType::Eyewear, GearType::Headwear, stopped.Token());
    // Read after the first step, which ran inside the call, so the alpha has already left 1.
    const float eyesMidway = eyes->color.a;
    stopped.Cancel();
    // The cancellation is noticed at the next frame. Unlike a token cancelled beforehand, it makes
    // the result throw and leaves the tab part way.
    runtime.Step(0.05);
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_THROW(back.GetResult(), platform::OperationCanceledException);
    EXPECT_FLOAT_EQ(eyes->color.a, eyesMidway);
    EXPECT_LT(eyes->color.a, 1.0f);
}

TEST_F(CharacterScreenTest, SkippingTheMergeReturnEndsInTheSameFrameAtTheTimelinesEnd) {
    EXPECT_FALSE(screen->GetIsInInventoryScreen());
    const int frame = runtime.frameCount();
    auto shown = screen->PlayMergeToInventoryAnimation(token.Token(), true);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(runtime.frameCount(), frame);
    EXPECT_TRUE(screen->GetIsInInventoryScreen());
    platform::PlayableDirector* director = screen->_playableDirector.Get();
    EXPECT_EQ(director->playableAsset(), screen->_fromMergeToInventoryTimeline.Get());
    EXPECT_GT(director->duration(), 0.0);
    // Skipping evaluates the timeline at its full length without playing it, so the end pose is
    // applied while the director is stopped.
    EXPECT_DOUBLE_EQ(director->evaluatedTime(), director->duration());
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(CharacterScreenTest, ViewTransitionsWaitForTheirTimelineAndEndNormallyWhenCancelled) {
    auto toInventory = screen->PlayEquipmentToInventoryAnimation(token.Token());
    // The view flag changes when the transition starts, not when its timeline ends, so callers see
    // the new view during the animation.
    EXPECT_TRUE(screen->GetIsInInventoryScreen());
    EXPECT_FALSE(toInventory.IsCompleted());
    EXPECT_GT(FramesUntilDone(toInventory, 0.1), 1);
    EXPECT_NO_THROW(toInventory.GetResult());

    // Switched on by hand, so that the check at the end proves the move to merge puts it out.
    screen->_glowingSlot->SetActive(true);
    platform::CancellationTokenSource leaving;
    auto toMerge = screen->PlayInventoryToMergeAnimation(leaving.Token());
    EXPECT_FALSE(screen->GetIsInInventoryScreen());
    // A view change cancelled part way ends at the next frame and its result does not throw, in
    // contrast to the category fade.
    leaving.Cancel();
    runtime.Step(0.01);
    ASSERT_TRUE(toMerge.IsCompleted());
    EXPECT_NO_THROW(toMerge.GetResult());
    EXPECT_FALSE(GlowShown());
}

}  // namespace quorvex::tests::CharacterScreenTest
