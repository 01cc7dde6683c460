/*
 * Runs the chapters map state and the maps list state under a real GameManager, with screens and
 * services that record what they are asked to do. MapWorld wires both states into one container; a
 * test builds it from four numbers, opens the map, feeds in button names or swipes, and then reads
 * the selection, the recorded calls and the analytics reports. Input goes through the broker or
 * the swipe handler that the states listen on, and frames are stepped after it so that their tasks
 * can carry on. Chapters count from 0, three to a map, while positions on a map count from 1:
 * chapter 4 is position 2 of the second map.
 */
#include "Hub/Chapters/GameStateChaptersMap.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/tasks/Waits.h"

#include "Game/GameManager/GameManager.h"
#include "Hub/Chapters/ChaptersMapScreen.h"
#include "Hub/Chapters/GameStateMapsList.h"
#include "Hub/Chapters/MapsListScreen.h"
#include "support/ChapterRecords.h"
#include "support/FakeHandlers.h"
#include "support/FakeHudScreen.h"
#include "support/FakeScreenSystem.h"
#include "support/IdleRootState.h"
#include "support/RepoContent.h"
#include "support/ResourceSystems.h"

using namespace quorvex;

namespace quorvex::tests::GameStateChaptersMapTest {

using RootState = support::IdleRootState;

// Keeps what the map is asked to show.
class RecordingMapScreen final : public ChaptersMapScreen {
public:
    // Filled from the moment the map opens, so a text shown on opening counts along with those
    // that later input brings up.
    std::vector<std::string> flyTexts;
    std::vector<std::pair<int32_t, int32_t>> transitions;
    std::vector<int32_t> snaps;
    std::string rightSide;
    bool leftArrow = false;
    int redraws = 0;
    std::string title;
    int32_t currentButton = 0;
    std::array<bool, 3> completedButtons{};
    // Slots 1 to 3 belong to the positions; slot 0 is the answer for a position outside that
    // range.
    platform::Transform* parents[4] = {};

    // Only the left flag is kept; the right side is recorded through SetRightArrowUI.
    void HandleArrowButtons(bool enableLeft, bool) override { leftArrow = enableLeft; }
    // Folds the three flags into one word, with the arrow winning over locked and locked over no
    // more, so that a test compares a single value.
    void SetRightArrowUI(bool isEnabled, bool showLocked, bool showNoMore) override {
        rightSide = isEnabled ? "arrow" : showLocked ? "locked" : showNoMore ? "no more" : "none";
    }
    void UpdateChaptersMapScreen(const std::string& mapTitle, const std::string&, int32_t) override {
        ++redraws;
        title = mapTitle;
    }
    platform::Transform* GetRewardsParent(int32_t position) override { return parents[position >= 1 && position <= 3 ? position : 0]; }
    void ClearRewardsParent(int32_t) override {}
    void UpdateChapterButtonVisuals(int32_t nextUncompleted, const std::array<bool, 3>& isCompleted) override {
        currentButton = nextUncompleted;
        completedButtons = isCompleted;
    }
    // A call with equal positions is not recorded, so the list holds real moves only. The base is
    // still called each time; with no director set on this screen it plays nothing.
    void PlayChapterTransition(int32_t from, int32_t to) override {
        if (from != to) transitions.emplace_back(from, to);
        ChaptersMapScreen::PlayChapterTransition(from, to);
    }
    // Recorded apart from the moves, so that a test can tell a jump to a pose from a slide to it.
    void SnapChapterTo(int32_t to) override {
        snaps.push_back(to);
        ChaptersMapScreen::SnapChapterTo(to);
    }
    // One method serves two texts, and the flag picks which; recording them as words keeps them
    // apart from each other and from the locked map text.
    void PlayLockedChapterFlyText(bool isForLockedChapter, platform::CancellationToken) override {
        flyTexts.push_back(isForLockedChapter ? "locked chapter" : "no more chapters");
    }
    void PlayLockedMapFlyText(platform::CancellationToken) override { flyTexts.push_back("locked map"); }
};

// Replaces the two calls that need a template or an animation, so that the list state can fill and
// use its rows without any content loaded.
class RecordingListScreen final : public MapsListScreen {
public:
    std::vector<ChapterListPrefabComponent*> rows;
    std::vector<std::string> lockedAt;
    std::shared_ptr<GeneralUISpritesConfiguration> sprites = std::make_shared<GeneralUISpritesConfiguration>();
    std::shared_ptr<platform::Sprite> selectedFrame = std::make_shared<platform::Sprite>();

    // Builds by hand the parts that a row's fields refer to, and keeps each row in creation order,
    // so that rows[1] is the row of the second map.
    ChapterListPrefabComponent* InstantiateChapterPrefab() override {
        auto* object = platform::GameObject::Create("row");
        object->transform()->SetParent(transform(), false);
        auto* row = object->AddComponent<ChapterListPrefabComponent>();
        auto part = [object](const char* name) {
            auto* child = platform::GameObject::Create(name);
            child->transform()->SetParent(object->transform(), false);
            return child;
        };
        row->_config = sprites;
        row->_frame = part("Frame")->AddComponent<platform::Image>();
        row->_numberFrame = part("NumberFrame")->AddComponent<platform::Image>();
        row->_chapterElementTypeImage = part("Element")->AddComponent<platform::Image>();
        row->_chapterLevelTypeImage = part("LevelType")->AddComponent<platform::Image>();
        row->_backgroundImage = part("Background")->AddComponent<platform::Image>();
        row->_lockedGroup = part("Locked");
        row->_unlockedGroup = part("Unlocked");
        // Starts hidden, so a row that shows this group was unlocked by the code under test and
        // not by default.
        row->_unlockedGroup->SetActive(false);
        row->_numberText = part("Number")->AddComponent<platform::TextLabel>();
        row->_titleText = part("Title")->AddComponent<platform::TextLabel>();
        row->_chapterMask = part("Mask")->AddComponent<platform::Image>();
        row->_chapterTextureImage = part("Texture")->AddComponent<platform::Image>();
        row->_selectedFrameSprite = selectedFrame;
        rows.push_back(row);
        return row;
    }
    // Completes at once, so the state never waits for an animation here. A null row is recorded as
    // nowhere instead of being dereferenced.
    platform::Task<> PlayLockedChapterFlyText(platform::Transform* row, platform::CancellationToken) override {
        lockedAt.push_back(row ? row->gameObject()->name : "nowhere");
        return platform::Task<>::Completed();
    }
};

// Holds a single handler, and setting a new one replaces the old. Tests call it directly to make a
// swipe, and an empty handler shows that the state has let go of it.
class Swipes final : public ISwipeDetectionController {
public:
    SwipeHandler handler;
    const SwipeHandler& GetOnSwipe() const override { return handler; }
    void SetOnSwipe(SwipeHandler next) override { handler = std::move(next); }
};

class Backgrounds final : public IMetaChapterSystem {
public:
    std::vector<std::pair<std::string, int32_t>> loads;
    platform::Task<bool> InitializeChapter(int32_t, platform::CancellationToken) override { return platform::Task<bool>::FromResult(true); }
    // Finishes at once with an empty reference; the recorded name and index are what the tests
    // look at.
    platform::Task<platform::ObjectRef<platform::GameObject>> LoadChapterAsset(std::string assetName, int32_t chapterIndex,
                                                                               platform::CancellationToken) override {
        loads.emplace_back(std::move(assetName), chapterIndex);
        return platform::Task<platform::ObjectRef<platform::GameObject>>::FromResult({});
    }
    void PreloadChapter(int32_t) override {}
    void PreloadAllChaptersUpToCurrentChapter(int32_t) override {}
};

using Reports = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
using Presents = fakes::Handler<ResourcePresentRequest, ResourcePresentResponse>;

// A hub bar that an immediate hide or show hides or shows.
std::shared_ptr<fakes::HudScreen> ImmediateHud() {
    auto hud = std::make_shared<fakes::HudScreen>();
    hud->immediateSetsShowing = true;
    return hud;
}

// The container's factories and the screen maker capture this, so a MapWorld has to stay where it
// was built. The factories run only when a state is pushed, by which time the manager has been
// set.
struct MapWorld {
    platform::Runtime runtime;
    support::ChapterProfile profile;
    std::shared_ptr<ChapterConfiguration> configured;
    support::ResourceTables tables;
    std::shared_ptr<platform::Broker<ButtonClickedMessage>> clicks = std::make_shared<platform::Broker<ButtonClickedMessage>>();
    std::shared_ptr<fakes::ScreenSystem> screens = std::make_shared<fakes::ScreenSystem>();
    // The list the content ships instead of the recording one.
    bool listFromContent = false;
    std::shared_ptr<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>> texts =
        std::make_shared<fakes::Handler<LocalizedStringRequest, LocalizedStringResponse>>();
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    std::shared_ptr<Presents> presents = std::make_shared<Presents>();
    std::shared_ptr<Swipes> swipes = std::make_shared<Swipes>();
    std::shared_ptr<fakes::HudScreen> hud = ImmediateHud();
    std::shared_ptr<Backgrounds> backgrounds = std::make_shared<Backgrounds>();
    std::shared_ptr<platform::IObjectResolver> scope;
    std::shared_ptr<GameManager> manager;
    platform::Task<> root;
    platform::Task<> popup;
    // A copy of the context given to the last list pushed. The list's answers sit behind pointers
    // that the copy shares, so they can be read after the list has closed.
    GameStateMapsListContext lastList;

    // `records` chapter records, of which the first `configuredChapters` are configured.
    MapWorld(int32_t records, int32_t configuredChapters, int32_t live, int32_t selected)
        : profile(records), configured(support::ConfiguredChapters(configuredChapters)) {
        // Gives each chapter amounts of its own, so a reward can be traced to its chapter: chapter
        // 4 has 104 coins and 5 gems.
        for (int32_t i = 0; i < records; ++i) {
            auto& record = profile.records->rows[static_cast<size_t>(i)];
            record.req1Reward = "coins:" + std::to_string(100 + i);
            record.req2Reward = "gems:" + std::to_string(1 + i);
        }
        profile.SetChapters(live, selected);
        screens->make = [this](const ScreenClass& screenClass) { return MakeScreen(screenClass); };
        // Answers each key with the key itself in angle brackets, so the titles show which text
        // was asked for.
        texts->answer = [](const LocalizedStringRequest& request) { return LocalizedStringResponse{"<" + request.key + ">"}; };
        scope = platform::Container::Build([this](platform::ContainerBuilder& builder) {
            builder.Register<RootState>(platform::Lifetime::Transient, [](platform::IObjectResolver&) {
                       return std::make_shared<RootState>();
                   })
                .AsSelf();
            builder
                .Register<GameStateChaptersMap>(
                    platform::Lifetime::Transient,
                    [this](platform::IObjectResolver&) {
                        auto d = MapDeps();
                        d.pushMapsList = [this](GameStateMapsListContext context, platform::CancellationToken token) {
                            // The copy has to be taken before the context is moved into the push.
                            lastList = context;
                            return manager->EnqueuePushState<GameStateMapsList>(std::move(context), std::move(token));
                        };
                        return std::make_shared<GameStateChaptersMap>(std::move(d));
                    })
                .AsSelf();
            builder
                .Register<GameStateMapsList>(
                    platform::Lifetime::Transient,
                    [this](platform::IObjectResolver&) {
                        return std::make_shared<GameStateMapsList>(SharedDeps<GameStateMapsList::Dependencies>());
                    })
                .AsSelf();
        });
        manager = std::make_shared<GameManager>(scope, std::make_shared<platform::Broker<GameStateChangedMessage>>());
        root = manager->StartWithState<RootState, int>(0, {});
        // One frame lets the root state start before a test pushes anything on top of it.
        Frames(1);
    }
    // Disposes the manager while the screens, the brokers and the other members that the states
    // use still exist; the members themselves are destroyed after this body.
    ~MapWorld() { manager->Dispose(); }
    RecordingMapScreen* Map() const { return screens->Live<ChaptersMapScreen, RecordingMapScreen>(); }
    RecordingListScreen* List() const { return screens->Live<MapsListScreen, RecordingListScreen>(); }
    MenuScreen* MakeScreen(const ScreenClass& screenClass) {
        // The flag is read when the list is made, so a test can set it at any time before the list
        // opens. The click broker is injected so that a tap on a shipped row reaches the list
        // state.
        if (screenClass.type == typeid(MapsListScreen) && listFromContent) {
            auto* shipped = fakes::ScreenSystem::Shipped<MapsListScreen>("Game/Screens/MapsListScreen");
            if (shipped) shipped->Inject(clicks, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            return shipped;
        }
        if (screenClass.type == typeid(MapsListScreen))
            return platform::GameObject::Create("MapsListScreen")->AddComponent<RecordingListScreen>();
        // Any class other than the list gets the map screen.
        auto* root = platform::GameObject::Create("ChaptersMapScreen");
        auto* map = root->AddComponent<RecordingMapScreen>();
        // Makes four parents for three positions, so that slot 0 has an object of its own and a
        // wrong position cannot pass for a right one.
        for (int i = 0; i < 4; ++i) {
            auto* parent = platform::GameObject::Create("Rewards");
            parent->transform()->SetParent(root->transform(), false);
            map->parents[i] = parent->transform();
        }
        return map;
    }

    // The part both states read, in a state's own record.
    template <typename Own>
    Own SharedDeps() {
        Own d;
        d.buttonClickedSubscriber = clicks;
        d.screenSystem = screens;
        d.playerStateSystem = profile.system;
        d.chapterDataSource = profile.records;
        d.chapterConfiguration = configured;
        d.localization = texts;
        d.report = reports;
        return d;
    }
    GameStateChaptersMap::Dependencies MapDeps() {
        auto d = SharedDeps<GameStateChaptersMap::Dependencies>();
        d.selectedMap = profile.Chapters();
        d.resourceParser = tables.Parser(std::make_shared<fakes::RandomSource>());
        d.resourceConverter = tables.Converter();
        d.present = presents;
        d.swipeDetectionController = swipes;
        return d;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(1.0 / 60);
    }
    // Puts the map on top of the root state and gives it three frames to appear. The assertion
    // leaves only this method when it fails, so the calling test would still go on.
    void Open() {
        GameStateChaptersMap::Context context;
        context.hudScreen = hud;
        context.metaChapterSystem = backgrounds;
        context.source = "Metagame";
        popup = manager->EnqueuePushState<GameStateChaptersMap>(context);
        Frames(3);
        ASSERT_NE(Map(), nullptr);
    }
    // A button name, or "swipe:Left" and the like.
    void Input(const std::string& input) {
        // The prefix is six characters long, and the rest has to be the name of a swipe direction.
        // A swipe needs the map's handler to be in place, while a button name is published whether
        // or not a state knows it.
        if (input.rfind("swipe:", 0) == 0) {
            const auto direction = SwipeDirectionNames.Parse(input.substr(6));
            ASSERT_TRUE(direction.has_value()) << input;
            ASSERT_TRUE(swipes->handler);
            swipes->handler(*direction);
        } else {
            clicks->Publish(ButtonClickedMessage{"Screen", input});
        }
        Frames(3);
    }
    int32_t Selected() { return profile.system->GetCurrentSelectedChapter(); }
    // Searches from the newest report back, so an event that was sent twice gives its latest
    // values. The pointer leads into the recorded list, so read it before further input adds to
    // that list.
    const AnalyticsReportEventRequest* LastReport(const std::string& name) const {
        for (auto it = reports->requests.rbegin(); it != reports->requests.rend(); ++it)
            if (it->eventName == name) return &*it;
        return nullptr;
    }
};

// T has to be the exact type that was stored, because any_cast throws on any other: an int32_t
// property cannot be read as a bool. The report must not be null, and a missing name throws as
// well.
template <typename T>
T Property(const AnalyticsReportEventRequest* report, const char* name) {
    return std::any_cast<T>(report->properties.at(name));
}

TEST(GameStateChaptersMap, MovesBetweenMapsWithinTheLiveChapter) {
    // Nine chapters make three maps: 0 to 2, 3 to 5 and 6 to 8. The live chapter 4 is in the
    // middle of the second map, and chapter 2 is position 3 of the first.
    MapWorld world(9, 9, 4, 2);
    world.Open();
    ASSERT_FALSE(world.Map()->transitions.empty());
    EXPECT_EQ(world.Map()->transitions.front(), (std::pair<int32_t, int32_t>{2, 3})) << "position 3 slides in from 2";
    EXPECT_FALSE(world.hud->showing);
    EXPECT_EQ(Property<std::string>(world.LastReport("chapter map opened"), "source"), "Metagame");
    EXPECT_EQ(world.Map()->rightSide, "arrow");
    EXPECT_EQ(world.Map()->title, "<CHAPTER.2.TITLE>");

    // Position 3 of the next map would be chapter 5, which is past the live chapter 4, so the
    // selection stops at 4. That is position 2, hence the move 3 to 2.
    world.Input("NextMapButton");
    EXPECT_EQ(world.Selected(), 4) << "the live chapter's position on its map";
    EXPECT_EQ(world.Map()->transitions.back(), (std::pair<int32_t, int32_t>{3, 2}));
    EXPECT_EQ(world.Map()->rightSide, "locked");
    // The two refusals differ: the button aims at the third map, which starts at chapter 6, while
    // the swipe aims at chapter 5 on the current map. Neither changes the selection.
    world.Input("NextMapButton");
    world.Input("swipe:Left");
    EXPECT_EQ(world.Map()->flyTexts, (std::vector<std::string>{"locked map", "locked chapter"}));
    EXPECT_EQ(world.Selected(), 4);
    // Going back keeps position 2, so chapter 4 becomes 4 - 3 = 1. With the position unchanged
    // there is nothing to slide, and the map snaps to it.
    world.Input("PreviousMapButton");
    EXPECT_EQ(world.Selected(), 1);
    EXPECT_EQ(world.Map()->snaps.back(), 2);

    // Each map has one row, titled after its first chapter: row 1 covers chapters 3 to 5 and shows
    // the title of chapter 3.
    world.Input("GoToChapterListButton");
    ASSERT_NE(world.List(), nullptr);
    ASSERT_EQ(world.List()->rows.size(), 3u);
    EXPECT_EQ(world.List()->rows[1]->gameObject()->name, "chapterListComponent_1");
    EXPECT_EQ(world.List()->rows[1]->_titleText->text(), "<CHAPTER.3.TITLE>");
    EXPECT_FALSE(world.List()->rows[2]->_unlockedGroup->activeSelf()) << "map 3 starts past the live chapter";
    world.Input("chapterListComponent_1");
    EXPECT_EQ(world.List(), nullptr);
    // Row 1 is chosen while chapter 1, at position 2, is selected. The position carries over to
    // the second map, which gives chapter 3 + 1 = 4.
    EXPECT_EQ(*world.lastList.newlySelectedChapter, 4);
    EXPECT_TRUE(*world.lastList.didSelectAnything);
    const auto* chosen = world.LastReport("chapters list new chapter select");
    ASSERT_NE(chosen, nullptr);
    // The new value in the report is the number of the tapped row, 1, and not the chapter 4 that
    // the context carries.
    EXPECT_EQ(Property<int32_t>(chosen, "new selected chapter"), 1);
    EXPECT_EQ(Property<int32_t>(chosen, "old selected chapter"), 1);
    EXPECT_EQ(Property<int32_t>(chosen, "live chapter"), 4);
    EXPECT_FALSE(Property<bool>(chosen, "locked chapter"));
    EXPECT_EQ(world.Selected(), 4);
    EXPECT_EQ(world.Map()->title, "<CHAPTER.4.TITLE>");

    // Closing undoes what opening did to the hub: the bar is shown again and the swipe handler is
    // removed. It also loads the background of the chapter selected by then, which is 4.
    world.Input("CloseButton");
    EXPECT_TRUE(world.popup.IsCompleted());
    EXPECT_TRUE(world.hud->showing);
    EXPECT_NE(world.LastReport("chapter map closed"), nullptr);
    EXPECT_EQ(world.backgrounds->loads.back(), (std::pair<std::string, int32_t>{"bg_4", 4}));
    EXPECT_FALSE(world.swipes->handler) << "the swipe handler is taken out again";
}

// The moves are those made after opening, while the fly texts include any that opening itself
// brought up.
struct MapCase {
    const char* name;
    int32_t records;
    int32_t configured;
    int32_t live;
    int32_t selected;
    std::vector<std::string> inputs;
    int32_t selectedAfter;
    std::vector<std::string> flyTexts;
    std::string rightSide;
    std::vector<std::pair<int32_t, int32_t>> transitions;
};

TEST(GameStateChaptersMap, KeepsTheSelectionOnUnlockedChapters) {
    // A few cases traced: from chapter 6 the third button gives 8 and a right swipe 7, so the
    // moves are 1 to 3 and 3 to 2, and an upward swipe does nothing. From chapter 7, position 2 of
    // the third map, the previous map gives 7 - 3 = 4. A left swipe on chapter 5 stays, although
    // chapter 6 is unlocked, because swipes do not leave the map. Selection 10 with nine
    // configured chapters becomes 8, the last one, and the text appears without any input.
    const MapCase cases[] = {
        {"live chapter 0 opens only the first position", 6, 6, 0, 0, {"Chapter2_Button", "Chapter3_Button", "swipe:Left"}, 0,
         {"locked chapter", "locked chapter", "locked chapter"}, "locked", {}},
        {"a chapter button and swipes move within the map", 9, 9, 8, 6, {"Chapter3_Button", "swipe:Right", "swipe:Up"}, 7, {},
         "no more", {{1, 3}, {3, 2}}},
        {"previous map keeps the position", 24, 24, 20, 7, {"PreviousMapButton"}, 4, {}, "arrow", {}},
        {"the last map has no more chapters", 9, 9, 8, 7, {"NoMoreChapters", "NextMapButton"}, 7,
         {"no more chapters", "no more chapters"}, "no more", {}},
        {"a left swipe on position 3 stays", 9, 9, 8, 5, {"swipe:Left"}, 5, {}, "arrow", {}},
        {"next map keeps the position off the live map", 12, 12, 11, 1, {"NextMapButton"}, 4, {}, "arrow", {}},
        {"a selection past the configured chapters is clamped", 12, 9, 11, 10, {}, 8, {"no more chapters"}, "no more", {}},
        {"the greyed-out arrow says the map is locked", 9, 9, 2, 2, {"NextMapButtonGreyedOut", "SomethingElse"}, 2, {"locked map"},
         "locked", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapWorld world(c.records, c.configured, c.live, c.selected);
        world.Open();
        // Drops the slide made on opening. The fly texts are kept, because the clamped selection
        // shows its text at that point.
        world.Map()->transitions.clear();
        for (const auto& input : c.inputs) world.Input(input);
        EXPECT_EQ(world.Selected(), c.selectedAfter);
        EXPECT_EQ(world.Map()->flyTexts, c.flyTexts);
        EXPECT_EQ(world.Map()->rightSide, c.rightSide);
        EXPECT_EQ(world.Map()->transitions, c.transitions);
        // None of these inputs may close the map, not even the name that belongs to no button.
        EXPECT_FALSE(world.popup.IsCompleted());
    }
}

TEST(GameStateChaptersMap, PreviewsTheSelectedChaptersOwnRewards) {
    // Chapter 4 is position 2 of its map, so both views belong under parent 2. The amounts 104 and
    // 5 can only come from that chapter's own record.
    MapWorld world(9, 9, 8, 4);
    world.Open();
    ASSERT_EQ(world.presents->requests.size(), 2u) << "one view per reward item";
    for (const auto& request : world.presents->requests) {
        EXPECT_EQ(request.parent.Get(), world.Map()->parents[2]);
        EXPECT_EQ(request.resourceViewStyle, ResourceStyle::ChaptersScreen);
        EXPECT_FALSE(request.withPrefix);
    }
    EXPECT_EQ(world.presents->requests[0].resourceGroup->Items().at(0)->Amount(), 104);
    EXPECT_EQ(world.presents->requests[1].resourceGroup->Items().at(0)->Amount(), 5);
}

TEST(GameStateChaptersMap, MarksTheChaptersBeforeTheLiveOneCompleted) {
    struct Case {
        int32_t live;
        bool lastCompleted;
        std::array<bool, 3> completed;
        int32_t current;
    };
    // All three cases look at the map of chapters 3 to 5. With live chapter 4 only chapter 3 is
    // completed and position 2 comes next; with live chapter 5 the first two are completed and
    // position 3 comes next. Completing the last chapter turns the third flag on as well, and the
    // next position is then given as 1.
    for (const auto& c : {Case{4, false, {true, false, false}, 2}, Case{5, false, {true, true, false}, 3},
                          Case{5, true, {true, true, true}, 1}}) {
        SCOPED_TRACE(c.live);
        MapWorld world(6, 6, c.live, 3);
        // Has to be set before the map opens, because the buttons are drawn on opening and nothing
        // is pressed afterwards.
        world.profile.system->SetIsLastChapterCompleted(c.lastCompleted);
        world.Open();
        EXPECT_EQ(world.Map()->completedButtons, c.completed);
        EXPECT_EQ(world.Map()->currentButton, c.current);
    }
}

// The ends flag tells whether tapping the row closes the list; a locked row leaves it open.
struct ListCase {
    const char* name;
    int32_t records;
    int32_t live;
    int32_t selected;
    const char* row;
    bool ends;
    int32_t selectedAfter;
    bool locked;
};

TEST(GameStateMapsList, ChoosesAChapterOfAnUnlockedMap) {
    // Each row keeps the position where it can. From chapter 2, position 3, row 1 would give
    // chapter 5, but the live chapter 3 is the limit. From chapter 5, row 0 gives chapter 2. With
    // live chapter 2, row 1 starts at chapter 3 and is locked, so the selection stays.
    const ListCase cases[] = {
        {"the live map stops at the live chapter", 9, 3, 2, "chapterListComponent_1", true, 3, false},
        {"an earlier map keeps position 3", 9, 7, 5, "chapterListComponent_0", true, 2, false},
        {"a locked map changes nothing", 9, 2, 2, "chapterListComponent_1", false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapWorld world(c.records, c.records, c.live, c.selected);
        world.Open();
        world.Input("GoToChapterListButton");
        ASSERT_NE(world.List(), nullptr);
        world.Input(c.row);
        EXPECT_EQ(world.List() == nullptr, c.ends);
        EXPECT_EQ(world.Selected(), c.selectedAfter);
        // The report is sent for a refused tap too, with the flag telling the two outcomes apart.
        EXPECT_EQ(Property<bool>(world.LastReport("chapters list new chapter select"), "locked chapter"), c.locked);
        // The locked text appears at the row that was tapped, and the list has to be closed by its
        // button. The context then says that nothing was selected.
        if (c.locked) {
            EXPECT_EQ(world.List()->lockedAt, (std::vector<std::string>{c.row}));
            world.Input("CloseButton");
            EXPECT_EQ(world.List(), nullptr);
            EXPECT_FALSE(*world.lastList.didSelectAnything);
            EXPECT_NE(world.LastReport("chapters list closed"), nullptr);
        }
    }
}

TEST(GameStateMapsList, ReturningWithTheSameChapterDoesNotRedraw) {
    // Chapter 5 is position 3 of the second map, so tapping that map's row leads back to chapter 5
    // itself.
    MapWorld world(9, 9, 8, 5);
    world.Open();
    const int redraws = world.Map()->redraws;
    world.Input("GoToChapterListButton");
    world.Input("chapterListComponent_1");
    // A choice was made although the chapter is the same, so this flag alone does not tell the map
    // to redraw.
    EXPECT_TRUE(*world.lastList.didSelectAnything);
    EXPECT_EQ(*world.lastList.newlySelectedChapter, 5);
    EXPECT_EQ(world.Map()->redraws, redraws);
}

TEST(GameStateMapsList, FewerThanThreeChaptersGiveNoRows) {
    // Two chapters do not fill a map, since 2 / 3 is 0, so the list opens empty. It can still be
    // left, here through the back button instead of the close button used elsewhere.
    MapWorld world(2, 2, 1, 1);
    world.Open();
    world.Input("GoToChapterListButton");
    ASSERT_NE(world.List(), nullptr);
    EXPECT_TRUE(world.List()->rows.empty());
    world.Input("BackButton");
    EXPECT_EQ(world.List(), nullptr);
}

TEST(GameStateMapsList, TheShippedListMakesATappableRowPerMap) {
    MapWorld world(9, 9, 4, 4);
    // Both the root and the flag have to be set before the list button is pressed, as that is when
    // the shipped template is loaded.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    world.listFromContent = true;
    world.Open();
    world.Input("GoToChapterListButton");
    // Asks for the base type, because the shipped list is not a RecordingListScreen and List()
    // looks for one.
    auto* list = world.screens->Live<MapsListScreen>();
    ASSERT_NE(list, nullptr);
    auto* content = list->_parentTransform.Get();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 3);
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        auto* row = content->GetChild(i)->gameObject()->GetComponent<ChapterListPrefabComponent>();
        ASSERT_NE(row, nullptr);
        names.push_back(row->gameObject()->name);
        // Maps start at chapters 0, 3 and 6, and the live chapter is 4, so the first two rows are
        // unlocked and the third is not.
        EXPECT_EQ(row->_unlockedGroup->activeSelf(), i < 2) << i;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"chapterListComponent_0", "chapterListComponent_1", "chapterListComponent_2"}));
    auto* button = content->GetChild(0)->gameObject()->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    // Taps the row's real button instead of publishing a message, so the shipped wiring from the
    // button to the broker is covered too. From chapter 4, position 2, row 0 leads to chapter 1.
    button->onClick.Invoke();
    world.Frames(3);
    EXPECT_EQ(world.Selected(), 1) << "the row's tap reached the list";
    // The shipped list plays a real timeline when it hides, so it needs more frames than the
    // recording one; twenty at 1/60 second add about a third of a second.
    world.Frames(20);
    EXPECT_EQ(world.screens->Live<MapsListScreen>(), nullptr) << "the list closes once its hide timeline has played";
}

}  // namespace quorvex::tests::GameStateChaptersMapTest
