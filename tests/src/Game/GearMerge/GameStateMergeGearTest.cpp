/*
 * Drives the gear merge popup state through a GameManager, with fake screens, request handlers and
 * publishers around it, and checks what reaches the slots, the profile, the quests and the
 * reports. A test builds a World, fills the profile with Own, and then calls Open, which pushes
 * the state and lets it settle. Button clicks go in through the message broker and key presses
 * through scripted input, with a few frames stepped after each. Add and remove requests are logged
 * and then passed on to the test profile, so a test can check both their order and the gear left
 * at the end.
 */
#include "Game/GearMerge/GameStateMergeGear.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/messaging/Broker.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Game/GearMerge/MergeGearScreen.h"
#include "UI/Widgets/ButtonClickAudioPlayer.h"
#include "Utils/Scene/UiRectExtension.h"
#include "support/FakeDataSource.h"
#include "support/FakeGearAssets.h"
#include "support/FakeHandlers.h"
#include "support/FakeHudScreen.h"
#include "support/FakeScreenSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/TestProfile.h"

using namespace quorvex;

namespace quorvex::tests::GameStateMergeGearTest {

namespace {

using RootState = support::IdleRootState;

platform::GameObject* Object(const char* name, platform::GameObject* parent) {
    auto* object = platform::GameObject::Create(name, platform::TransformKind::Rect);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

platform::Image* MgImage(const char* name, platform::GameObject* parent) { return Object(name, parent)->AddComponent<platform::Image>(); }

// What the plain merge screen is drawn with.
struct Sprites {
    // The screen template the content ships instead of the plain one.
    bool fromContent = false;
    // Selected and locked are separate objects because the tests compare overlays by pointer;
    // sharing one sprite would make the two states look the same.
    std::shared_ptr<GearSpritesConfiguration> tileSprites = std::make_shared<GearSpritesConfiguration>();
    std::shared_ptr<platform::Sprite> selected = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> locked = std::make_shared<platform::Sprite>();
};

// Builds the merge screen and its gear tile on plain objects, or copies the one the content ships.
MenuScreen* MakeMergeScreen(const Sprites& sprites) {
    // This branch uses none of the sprites below, so overlay checks against the selected and
    // locked sprites only make sense on the plain screen.
    if (sprites.fromContent) return fakes::ScreenSystem::Shipped<MergeGearScreen>("Game/Screens/MergeGearScreen");
    auto* root = platform::GameObject::Create("MergeGearScreen", platform::TransformKind::Rect);
    auto* screen = root->AddComponent<MergeGearScreen>();
    screen->_canvasGroup = root->AddComponent<platform::CanvasGroup>();
    screen->_gridLayoutGroup = Object("Grid", root)->transform();
    screen->_mergeAllGridLayoutGroup = Object("MergeAllGrid", root)->transform();
    screen->_mergeAllResultGridLayoutGroup = Object("MergeAllResultGrid", root)->transform();
    screen->_slot1 = Object("Slot1", root);
    screen->_slot2 = Object("Slot2", root);
    screen->_slot3 = Object("Slot3", root);
    screen->_resultSlot = Object("ResultSlot", root);
    screen->_gearPreview = Object("Preview", root);
    screen->_mergeAllWindow = Object("MergeAllWindow", root);
    screen->_mergeAllResultWindow = Object("MergeAllResultWindow", root);
    screen->_previewNewMaxLevelText = Object("NewMax", root)->AddComponent<platform::TextLabel>();
    screen->_selectedGearImage = platform::ObjectRef<platform::Sprite>(sprites.selected);
    screen->_lockedGear = platform::ObjectRef<platform::Sprite>(sprites.locked);
    auto* flyText = Object("NothingToMerge", root);
    // The height of 40 is read back by the nothing-to-merge test, to show that placing the text at
    // the pointer changes x and leaves y alone.
    flyText->transform()->SetLocalPosition({0, 40, 0});
    screen->_nothingToMergeFlyText = flyText->AddComponent<UIFlyText>();
    for (int i = 0; i < 7; ++i) screen->_categoryIcons.push_back(Object("Category", root)->AddComponent<platform::CanvasGroup>());

    // One tile serves as the template for the gear shown on the screen. It is its own button
    // object, and it is switched off once wired so that the template does not show as an item.
    auto* tileObject = Object("Tile", root);
    auto* tile = tileObject->AddComponent<RewardGearComponent>();
    tile->_gearSpritesConfiguration = platform::ObjectRef<GearSpritesConfiguration>(sprites.tileSprites);
    tile->_image = MgImage("Picture", tileObject);
    tile->_backgroundImage = MgImage("Frame", tileObject);
    tile->_topImage = MgImage("Top", tileObject);
    tile->_tierImage = MgImage("Tier", tileObject);
    tile->_elementType = MgImage("Element", tileObject);
    tile->_levelText = Object("Level", tileObject)->AddComponent<platform::TextLabel>();
    tile->_buttonObject = tileObject;
    tileObject->SetActive(false);
    // The preview and both windows start hidden, so a test that later finds one shown knows the
    // state opened it.
    for (auto* hidden : {&screen->_gearPreview, &screen->_mergeAllWindow, &screen->_mergeAllResultWindow}) (*hidden)->SetActive(false);
    screen->_rewardGearComponentPrefab = tile;
    return screen;
}

// Holds everything a test needs, with the real profile behind the fakes. Member order matters: the
// assets fake is built from profile.system, so the profile has to be declared before it. Several
// callbacks capture this, so a World must stay where it was built.
struct World {
    platform::Runtime runtime;
    support::TestProfile profile;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    Sprites sprites;
    // The sprites are read when a screen is made, not when World is built, so a test can still set
    // fromContent before calling Open.
    std::shared_ptr<fakes::ScreenSystem> screens =
        std::make_shared<fakes::ScreenSystem>([this](const ScreenClass&) { return MakeMergeScreen(sprites); });
    std::shared_ptr<fakes::GearAssets> assets = std::make_shared<fakes::GearAssets>(profile.system);
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> reports =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>> adds =
        std::make_shared<fakes::Handler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateRemoveGearDataRequest, PlayerStateRemoveGearDataResponse>> removals =
        std::make_shared<fakes::Handler<PlayerStateRemoveGearDataRequest, PlayerStateRemoveGearDataResponse>>();
    std::shared_ptr<fakes::Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>> equipped =
        std::make_shared<fakes::Handler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>>();
    std::shared_ptr<fakes::Handler<UIRootRequest, UIRootResponse>> roots = std::make_shared<fakes::Handler<UIRootRequest, UIRootResponse>>();
    std::shared_ptr<fakes::Handler<UICameraRequest, UICameraResponse>> cameras =
        std::make_shared<fakes::Handler<UICameraRequest, UICameraResponse>>();
    std::shared_ptr<fakes::Publisher<QuestTrackingMessage>> quests = std::make_shared<fakes::Publisher<QuestTrackingMessage>>();
    // Removals and additions in the order they reached the profile.
    std::vector<std::string> profileLog;
    int quitPushes = 0;
    std::shared_ptr<fakes::OneRecord<ExtraEnergyPopUpData>> extraEnergy =
        std::make_shared<fakes::OneRecord<ExtraEnergyPopUpData>>();
    std::vector<HubReferences> energyPushes;
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    platform::Task<> popup;
    GameStateMergeGear::Context context;

    World() {
        // The level key gives a real pattern, so a level 1 item can read "Lv 1". Any other key
        // comes back in angle brackets, for example "<KEY>", which keeps a missing translation
        // visible.
        texts->answer = [](const LocalizedStringRequest& request) {
            return LocalizedStringResponse{request.key == "LEVEL.GEAR.REWARD" ? "Lv {0}" : "<" + request.key + ">"};
        };
        auto gear = profile.Gear();
        // Logs the rarity rather than the id, because a test can't know the id of a merged item in
        // advance. The request then goes on to the profile, so the gear really is added.
        adds->answer = [this, gear](const PlayerStateAddGearDataRequest& request) {
            profileLog.push_back("add " + request.gearData.gearRarity);
            return gear->Invoke(request);
        };
        // Removals are logged by id, since the sources were named by the test. Both loggers write
        // to the same list, which lets a test check that the sources go before the result arrives.
        removals->answer = [this, gear](const PlayerStateRemoveGearDataRequest& request) {
            profileLog.push_back("remove " + request.gearData.id);
            return gear->Invoke(request);
        };
        equipped->answer = [gear](const PlayerStateGetEquippedGearIdRequest& request) { return gear->Invoke(request); };
        context.screenSystem = screens;
        auto levels = std::make_shared<GearLevelsConfiguration>();
        GameStateMergeGear::Dependencies deps{clicks,     reports,        assets,      texts,   adds,    removals, equipped, profile.system,
                                              levels,     nullptr,        extraEnergy, nullptr, quests,  cameras,  roots,    {}};
        // Both popup callbacks only record the call and return a finished task, so the state never
        // waits on them. They must be set before the container is built, because its lambda takes
        // a copy of deps.
        deps.popups.extraEnergy = [this](HubReferences hub, platform::CancellationToken) {
            energyPushes.push_back(std::move(hub));
            return platform::Task<>::Completed();
        };
        deps.popups.quit = [this](platform::CancellationToken) {
            ++quitPushes;
            return platform::Task<>::Completed();
        };
        scope = platform::Container::Build([deps](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) { return std::make_shared<RootState>(); })
                .AsSelf();
            // Transient registration gives a fresh merge state for each resolve, built from the
            // same shared fakes.
            builder.Register<GameStateMergeGear>(platform::Lifetime::Transient,
                                                 [deps](platform::IObjectResolver&) { return std::make_shared<GameStateMergeGear>(deps); })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        // The popup needs a running state beneath it, so the idle root is started first and given
        // one frame before any test code runs.
        root = manager->StartWithState<RootState, int>(0, {});
        Frames(1);
    }
    // The destructor body runs before the members are destroyed, so the manager is disposed while
    // the handlers, screens and runtime it uses still exist.
    ~World() { manager->Dispose(); }

    // Writes straight to the profile system and not through the add handler, so setup leaves
    // nothing in profileLog. Each item is level 1 Headwear; the defaults differ only in id and
    // rarity, which makes items of equal rarity valid partners. The stored record is returned for
    // tests that need its id.
    PlayerStateGearData Own(const std::string& id, const std::string& rarity, int32_t tier = 0, const std::string& design = "cap",
                            const std::string& element = "fire") {
        PlayerStateGearData gear;
        gear.id = id;
        gear.gearAssetId = design;
        gear.gearRarity = rarity;
        gear.gearType = "Headwear";
        gear.gearElementType = element;
        gear.gearLevel = 1;
        gear.gearTier = tier;
        return profile.system->AddGearData(gear);
    }
    // Call this after Own and after any change to the sprites or context. It refreshes the gear
    // dictionaries, empties the log so that only the popup's own requests are counted, and steps
    // three frames so the queued push can run.
    void Open() {
        assets->UpdateGearDictionaries();
        profileLog.clear();
        popup = manager->EnqueuePushState<GameStateMergeGear>(context);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Publishes the click directly, so the named button need not exist or be visible.
    // "RaidsButton", for one, is never built on the plain screen. Three frames at 1/60 s give the
    // state time to react before the test looks.
    void Tap(const std::string& button) {
        clicks->Publish(ButtonClickedMessage{"MergeGearScreen", button});
        Frames(3);
    }
    void PressBackKey() {
        platform::Input::Script().TapKey(platform::KeyCode::Escape);
        Frames(4);
    }
    // Dereferences the live screen without a check, so use it only after Open has produced one.
    MergeGearScreen& Screen() const { return *screens->Live<MergeGearScreen>(); }
    // Finds a tile by the name the state gives it, "merge_gear_" plus the item id, and skips
    // children already marked as destroyed. A null result means the item is not listed, which some
    // tests expect.
    RewardGearComponent* Tile(const std::string& id) const {
        auto* grid = Screen()._gridLayoutGroup.Get();
        for (int i = 0; i < grid->childCount(); ++i) {
            auto* child = grid->GetChild(i)->gameObject();
            if (child->name == "merge_gear_" + id && !child->IsDestroyed()) return child->GetComponent<RewardGearComponent>();
        }
        return nullptr;
    }
    // The item must be listed, since the tile is not checked for null. A null sprite means the
    // tile is neither selected nor locked.
    platform::Sprite* Overlay(const std::string& id) const { return Tile(id)->_topImage->sprite.Get(); }
    // The name of the live tile in a slot object, or "" for an empty slot.
    static std::string InSlot(const platform::ObjectRef<platform::GameObject>& slot) {
        auto* transform = slot->transform();
        for (int i = 0; i < transform->childCount(); ++i) {
            auto* child = transform->GetChild(i)->gameObject();
            if (!child->IsDestroyed()) return child->name;
        }
        return "";
    }
    bool Shown(const platform::ObjectRef<platform::GameObject>& object) const { return object->activeSelf(); }
};

}  // namespace

// Walks one popup through a common set, an Epic pair and a Mythical pair that can't merge, then a
// real merge and the exit. Tapping the tile in slot 1 resets the screen between the stages, so
// each stage relies on the one before having cleared its slots.
TEST(GameStateMergeGear, SlotsFollowTheTapsAndOnlyAValidSetMerges) {
    World world;
    // The three commons form a full set. The helmet matches them in rarity but not in design, and
    // the Epic and Mythical pairs match in design but not in rarity, so each rule is tested apart
    // from the other.
    for (const char* id : {"c1", "c2", "c3"}) world.Own(id, "common");
    world.Own("h1", "common", 0, "helmet");
    world.Own("e1", "epic");
    world.Own("e2", "epic");
    world.Own("m1", "mythical", 4);
    world.Own("m2", "mythical", 4);
    world.Open();
    auto& screen = world.Screen();
    ASSERT_NE(world.Tile("c1"), nullptr);

    world.Tap("merge_gear_c1");
    EXPECT_EQ(World::InSlot(screen._slot1), "MergeSlot1_c1");
    EXPECT_EQ(world.Overlay("c1"), world.sprites.selected.get());
    EXPECT_EQ(world.Overlay("e1"), world.sprites.locked.get());
    EXPECT_EQ(world.Overlay("h1"), world.sprites.locked.get()) << "another design is no partner";
    // The second common shares design and rarity with the first, so it stays free of any overlay
    // and can still be picked.
    EXPECT_EQ(world.Overlay("c2"), nullptr);
    EXPECT_TRUE(world.Shown(screen._slot3));

    world.Tap("merge_gear_c1");
    world.Tap("merge_gear_h1");
    EXPECT_EQ(World::InSlot(screen._slot2), "") << "neither the item in slot 1 nor another design goes in";

    world.Tap("merge_gear_c2");
    EXPECT_FALSE(world.Shown(screen._gearPreview)) << "below Epic the preview waits for the third item";
    world.Tap("merge_gear_c3");
    EXPECT_EQ(World::InSlot(screen._slot3), "MergeSlot3_c3");
    EXPECT_TRUE(world.Shown(screen._gearPreview));
    // Searching backwards from position 0 matches only at the very start, so this is 0 when the
    // name begins with "Result_". An empty slot gives npos and fails.
    EXPECT_EQ(World::InSlot(screen._resultSlot).rfind("Result_", 0), 0u);

    // Removing the item in slot 1 empties the whole set, not just that slot: the other sources,
    // the result and the preview go too, and the overlays are cleared on all eight tiles.
    world.Tap("MergeSlot1_c1");
    for (auto* slot : {&screen._slot1, &screen._slot2, &screen._slot3, &screen._resultSlot}) EXPECT_EQ(World::InSlot(*slot), "");
    for (const char* id : {"c1", "c2", "c3", "h1", "e1", "e2", "m1", "m2"}) EXPECT_EQ(world.Overlay(id), nullptr) << id;
    EXPECT_FALSE(world.Shown(screen._gearPreview));

    world.Tap("merge_gear_e1");
    EXPECT_FALSE(world.Shown(screen._slot3)) << "two items merge from Epic on";
    world.Tap("merge_gear_e2");
    EXPECT_EQ(World::InSlot(screen._slot2), "MergeSlot2_e2");
    EXPECT_TRUE(world.Shown(screen._gearPreview)) << "the second item completes an Epic set";
    world.Tap("MergeSlot1_e1");

    world.Tap("merge_gear_m1");
    world.Tap("merge_gear_m2");
    EXPECT_EQ(World::InSlot(screen._slot2), "MergeSlot2_m2") << "a Mythical tier 4 is placed";
    EXPECT_FALSE(world.Shown(screen._gearPreview)) << "but no preview: the pair cannot merge";
    // The click is sent although no preview is shown, to prove that the state itself refuses the
    // pair: nothing is removed or added and no quest progress is sent.
    world.Tap("ButtonComponent_Merge");
    EXPECT_TRUE(world.profileLog.empty());
    EXPECT_TRUE(world.quests->published.empty());
    world.Tap("MergeSlot1_m1");

    for (const char* id : {"merge_gear_c1", "merge_gear_c2", "merge_gear_c3"}) world.Tap(id);
    world.Tap("ButtonComponent_Merge");
    EXPECT_FALSE(screen.IsInteractable()) << "the merge waits for a press";
    // The log is checked while the screen is still blocked, so the profile is changed before the
    // player confirms. Sources leave in slot order and the single result comes last.
    const std::vector<std::string> merged{"remove c1", "remove c2", "remove c3", "add uncommon"};
    EXPECT_EQ(world.profileLog, merged);
    ASSERT_EQ(world.quests->published.size(), 1u);
    EXPECT_EQ(world.quests->published[0].eventType, QuestTrackingMessage::QuestEventType::EquipmentMerged);
    // At least two reports are required, so later ones are allowed, but the merge must be reported
    // first and the reward second.
    ASSERT_GE(world.reports->requests.size(), 2u);
    EXPECT_EQ(world.reports->requests[0].eventName, "gear merged");
    EXPECT_EQ(world.reports->requests[1].eventName, "gear rewarded");
    // The key press ends the wait; only then are the used tiles expected to be gone and the slots
    // empty.
    world.PressBackKey();
    EXPECT_TRUE(screen.IsInteractable());
    EXPECT_EQ(world.Tile("c1"), nullptr);
    EXPECT_EQ(World::InSlot(screen._slot1), "");

    world.Tap("RaidsButton");
    ASSERT_TRUE(world.popup.IsCompleted());
    world.popup.GetResult();
    EXPECT_EQ(*world.context.screenToSwitch, ActiveScreen::Trials);
    // On leaving, the state must have disposed the screen once and dropped its click subscription.
    EXPECT_EQ(world.screens->disposed, 1);
    EXPECT_EQ(world.clicks->SubscriberCount(), 0u);
}

// Six commons make two uncommons, and those two with u1 make three, which merge into one rare. The
// item u2 would be a fourth uncommon, but it is equipped and so stays out of the count.
TEST(GameStateMergeGear, MergeAllConsumesTheCategoryBottomUpAndLeavesTheEquippedItem) {
    World world;
    for (const char* id : {"c1", "c2", "c3", "c4", "c5", "c6"}) world.Own(id, "common");
    // Only this source is acid, so the element of the final item shows which source came first in
    // the last merge.
    world.Own("u1", "uncommon", 0, "cap", "acid");
    auto u2 = world.Own("u2", "uncommon");
    world.profile.system->Gear().UpdateEquippedGearId(GearType::Headwear, u2.id);
    world.Open();
    EXPECT_EQ(world.Tile("u2"), nullptr) << "the equipped item is not listed";

    world.Tap("ButtonComponent_MergeAll");
    ASSERT_TRUE(world.Shown(world.Screen()._mergeAllWindow));
    // The window lists the seven owned sources, six commons and u1, without the uncommons that
    // exist only between the two steps.
    EXPECT_EQ(world.Screen()._mergeAllGridLayoutGroup->childCount(), 7);
    world.Tap("BackButton");
    world.Tap("CloseButton");
    EXPECT_FALSE(world.popup.IsCompleted()) << "only the window's buttons act while it is open";
    EXPECT_EQ(world.quitPushes, 0);
    EXPECT_TRUE(world.profileLog.empty());

    world.Tap("MergeAllContinueButton");
    // Seven removals and one addition: the two uncommons made on the way never reach the profile.
    const std::vector<std::string> accepted{"remove c1", "remove c2", "remove c3", "remove c4", "remove c5", "remove c6", "remove u1",
                                            "add rare"};
    EXPECT_EQ(world.profileLog, accepted);
    // One quest message covers the whole batch, even though it takes three merges to reach the
    // rare item.
    ASSERT_EQ(world.quests->published.size(), 1u);
    EXPECT_EQ(world.quests->published[0].eventType, QuestTrackingMessage::QuestEventType::EquipmentMerged);
    EXPECT_FALSE(world.Shown(world.Screen()._mergeAllWindow));
    EXPECT_TRUE(world.Shown(world.Screen()._mergeAllResultWindow));
    EXPECT_EQ(world.Screen()._mergeAllResultGridLayoutGroup->childCount(), 1);
    world.PressBackKey();
    EXPECT_FALSE(world.Shown(world.Screen()._mergeAllResultWindow));

    // Read after the result window closes. The equipped item is untouched, and the new one starts
    // at level 1 and tier 0, marked as newly added.
    const auto owned = world.profile.system->GetGearData();
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].id, "u2");
    EXPECT_EQ(owned[1].gearRarity, "rare");
    EXPECT_EQ(owned[1].gearTier, 0);
    EXPECT_EQ(owned[1].gearLevel, 1);
    EXPECT_TRUE(owned[1].newlyAdded);
    EXPECT_EQ(owned[1].gearElementType, "acid") << "the element of the first source of the last merge";
    ASSERT_NE(world.Tile(owned[1].id), nullptr);

    world.Tap("CloseButton");
    ASSERT_TRUE(world.popup.IsCompleted());
    EXPECT_EQ(*world.context.screenToSwitch, ActiveScreen::Character);
}

// One common is short of the three a set needs, so the window must stay closed. The fly text
// should move to the pointer's x position, converted into the space of the camera root.
TEST(GameStateMergeGear, MergeAllWithNothingToMergeOnlyPlaysTheFlyTextAtThePointer) {
    World world;
    world.Own("c1", "common");
    auto* rootObject = platform::GameObject::Create("CameraRoot", platform::TransformKind::Rect);
    auto* rootRect = static_cast<platform::RectTransform*>(rootObject->transform());
    rootRect->sizeDelta = {1000, 2000};
    auto* camera = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
    world.roots->response.rootTransform = rootRect;
    world.cameras->response.camera = camera;
    // The pointer is moved and two frames are stepped before opening, so the position is already
    // in place when the state and the test read it.
    platform::Input::Script().MouseMove({700, 300});
    world.Frames(2);
    world.Open();

    world.Tap("ButtonComponent_MergeAll");
    EXPECT_FALSE(world.Shown(world.Screen()._mergeAllWindow));
    EXPECT_EQ(world.Screen()._mergeAllGridLayoutGroup->childCount(), 0);
    const float expected = UiRectExtension::TransformScreenPosToUIPos(*rootRect, platform::Input::pointerPosition(), *camera).x;
    // The text starts at x 0, so an expected value of 0 would let the next check pass even if the
    // text never moved.
    EXPECT_NE(expected, 0);
    EXPECT_FLOAT_EQ(world.Screen()._nothingToMergeFlyText->transform()->localPosition().x, expected);
    EXPECT_FLOAT_EQ(world.Screen()._nothingToMergeFlyText->transform()->localPosition().y, 40);
    ASSERT_EQ(world.roots->requests.size(), 1u);
    EXPECT_EQ(world.roots->requests[0].rootType, UIRootRequest::RootType::Camera);
    EXPECT_TRUE(world.profileLog.empty());
    world.Tap("merge_gear_c1");
    EXPECT_EQ(World::InSlot(world.Screen()._slot1), "MergeSlot1_c1") << "the window never opened, so taps act";
}

// An empty factory leaves the screen system with nothing to make. The popup must then finish
// without a stuck task or a leftover subscription, and still name Character as the next page.
// Screen() can't be used here.
TEST(GameStateMergeGear, WithoutAScreenTheStateEndsAtOnce) {
    World world;
    world.screens->make = {};
    world.Open();
    ASSERT_TRUE(world.popup.IsCompleted());
    world.popup.GetResult();
    EXPECT_EQ(world.clicks->SubscriberCount(), 0u);
    EXPECT_EQ(*world.context.screenToSwitch, ActiveScreen::Character);
}

TEST(GameStateMergeGear, TheShippedScreenMergesThreeItems) {
    World world;
    // The content root has to be set before Open, because the shipped screen is loaded when the
    // state asks for it.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    world.sprites.fromContent = true;
    for (const char* id : {"c1", "c2", "c3"}) world.Own(id, "common");
    world.Open();
    ASSERT_NE(world.screens->Live<MergeGearScreen>(), nullptr);
    auto& screen = world.Screen();
    ASSERT_NE(world.Tile("c1"), nullptr);
    // The "Lv {0}" pattern filled with the item's level of 1, which shows that the shipped tile
    // has its label wired.
    EXPECT_EQ(world.Tile("c1")->_levelText->text(), "Lv 1");
    EXPECT_EQ(world.Tile("c1")->GetComponent<ButtonClickAudioPlayer>()->soundId(), "item_merge_select");
    EXPECT_FALSE(world.Shown(screen._gearPreview));
    for (const char* id : {"merge_gear_c1", "merge_gear_c2", "merge_gear_c3"}) world.Tap(id);
    EXPECT_TRUE(world.Shown(screen._gearPreview));
    // The copy in the slot plays a different sound from the tile in the grid, because tapping it
    // takes the item out instead of putting it in.
    auto* inSlot = screen._slot1->transform()->GetChild(0)->gameObject()->GetComponent<ButtonClickAudioPlayer>();
    ASSERT_NE(inSlot, nullptr);
    EXPECT_EQ(inSlot->soundId(), "item_merge_deselect");
    EXPECT_EQ(screen._previewNewMaxLevelText->text(), "1") << "no cost table for the test design";
    world.Tap("ButtonComponent_Merge");
    // The merge waits for this press, so the grid is only checked for the new tile afterwards.
    world.PressBackKey();
    const auto owned = world.profile.system->GetGearData();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].gearRarity, "uncommon");
    EXPECT_NE(world.Tile(owned[0].id), nullptr);
    world.Tap("CloseButton");
    EXPECT_TRUE(world.popup.IsCompleted());
}

// The hub's bottom bar stays live over the popup: its locked pages shake, and the energy button
// opens the extra-energy popup over the hub's displays, when the extra energy is on.
TEST(GameStateMergeGear, TheBottomBarsLockedPagesShakeAndTheEnergyButtonOpensTheEnergyPopup) {
    World world;
    // the hub's bottom bar, which only records the lock shakes it is asked for
    auto bar = std::make_shared<fakes::HudScreen>();
    // Set before Open, which hands the context to the pushed state. The same bar must later turn
    // up in the hub passed to the energy popup.
    world.context.hub.bottomHudScreen = bar;
    world.Own("a", "common");
    world.Open();
    for (const char* locked : {"locked_button_store", "locked_button_trials", "locked_button_evolve", "locked_button_character"})
        world.Tap(locked);
    // The shakes are compared as an ordered list, so each tap must give exactly one shake for its
    // own page, in the order tapped.
    EXPECT_EQ(bar->shaken, (std::vector<SelectedBottomHudComponent>{SelectedBottomHudComponent::Store, SelectedBottomHudComponent::Trials,
                                                                     SelectedBottomHudComponent::Evolve, SelectedBottomHudComponent::Character}));
    world.Tap("EnergyButton");
    EXPECT_TRUE(world.energyPushes.empty()) << "the extra energy is off";
    // The flag is switched on while the popup is already open, so the state must read it at each
    // press and not once at the start.
    world.extraEnergy->record.IsExtraEnergyEnabled = true;
    world.Tap("EnergyButton");
    ASSERT_EQ(world.energyPushes.size(), 1u);
    EXPECT_EQ(world.energyPushes[0].bottomHudScreen, bar);
    EXPECT_FALSE(world.popup.IsCompleted()) << "the popup waits on";
}

}  // namespace quorvex::tests::GameStateMergeGearTest
