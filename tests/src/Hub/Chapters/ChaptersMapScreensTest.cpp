/*
 * Drives the chapters map screen and the maps list screen on their own, with no game state above
 * them, by setting their reference fields directly and reading back what changed. Two fixtures
 * each build one bare screen on a live runtime, and a test attaches just the parts it needs, so
 * that an unset part can be a case of its own. Calls that set something are checked at once, while
 * those that return a task are followed by stepping the runtime until the task completes. The last
 * test loads the shipped templates instead and checks that the same fields are filled there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Hub/Chapters/ChaptersMapScreen.h"
#include "Hub/Chapters/MapsListScreen.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/render/animation/Animation.h"
#include "platform/render/animation/AnimationClip.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::ChaptersMapScreensTest {

using platform::TaskStatus;

namespace {

using PlaySound = fakes::Handler<PlaySoundRequest, PlaySoundResponse>;

// Hangs the new object under the parent before returning it, so that a caller can chain
// AddComponent onto the result.
platform::GameObject* Child(platform::GameObject* parent, const char* name) {
    auto* child = platform::GameObject::Create(name, platform::TransformKind::Rect);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Keeps the order in which the requests arrived; an empty result means that no sound was asked
// for.
std::vector<std::string> Sounds(const PlaySound& played) {
    std::vector<std::string> ids;
    for (const auto& request : played.requests) ids.push_back(request.id);
    return ids;
}

// Members are initialised in the order they are declared, so the runtime exists before the objects
// are created and is destroyed after the timelines. The screen is handed plain pointers to the
// timelines, and the fixture's shared pointers keep them alive for the whole test.
struct ChaptersMapScreenTest : ::testing::Test {
    platform::Runtime runtime;
    platform::GameObject* root = platform::GameObject::Create("ChaptersMapScreen", platform::TransformKind::Rect);
    ChaptersMapScreen* screen = root->AddComponent<ChaptersMapScreen>();
    platform::PlayableDirector* director = root->AddComponent<platform::PlayableDirector>();
    std::shared_ptr<platform::TimelineAsset> twoToThree = std::make_shared<platform::TimelineAsset>("2to3", 0.4);
    std::shared_ptr<platform::TimelineAsset> oneToTwo = std::make_shared<platform::TimelineAsset>("1to2", 0.4);

    // Fills only the director, the right-side buttons and the number text. The transitions,
    // sprites and icons stay unset, so each test decides which of them the screen can find.
    ChaptersMapScreenTest() {
        screen->_transitionDirector = director;
        screen->_rightArrowButton = Child(root, "NextMapButton");
        screen->_rightArrowLockedButton = Child(root, "NextMapButtonGreyedOut");
        screen->_noMoreChaptersButton = Child(root, "NoMoreChapters");
        screen->_chapterNumberText = Child(root, "Number")->AddComponent<platform::TextLabel>();
    }
    // Dereferences the reference without a check, so the field has to be set first.
    bool Shown(const platform::ObjectRef<platform::GameObject>& object) const { return object->activeSelf(); }
};

}  // namespace

TEST_F(ChaptersMapScreenTest, TheNumberTextNamesTheMapOfTheChapter) {
    // Chapter indexes count from 0 and map numbers from 1, with three chapters to a map: index 5
    // gives 5 / 3 + 1 = 2 and index 6 gives 3. Indexes 2, 5 and 6 sit on the edges between maps,
    // where a shift by one would show.
    for (auto [index, text] : {std::pair{0, "Map 1"}, {2, "Map 1"}, {5, "Map 2"}, {6, "Map 3"}}) {
        screen->UpdateChaptersMapScreen("title", "description", index);
        EXPECT_EQ(screen->_chapterNumberText->text(), text) << index;
    }
}

TEST_F(ChaptersMapScreenTest, ASnapShowsTheEndOfTheFirstMoveThatIsSet) {
    // The move 1 to 3 also ends at spot 3 but stays unset, so the snap has to find this one. The
    // expected time of 0.4 is the timeline's own duration, which is the pose at the end of the
    // move.
    screen->_transition2to3 = twoToThree.get();
    screen->SnapChapterTo(3);
    EXPECT_EQ(director->playableAsset(), twoToThree.get());
    EXPECT_DOUBLE_EQ(director->evaluatedTime(), 0.4);
    EXPECT_FALSE(director->IsPlaying()) << "a snap shows the pose without playing";

    // No move of spot 1's list is set, and there is no spot 4.
    screen->SnapChapterTo(1);
    screen->SnapChapterTo(4);
    // Neither call found a timeline to show, so the director still holds the one from the snap to
    // 3 instead of being cleared.
    EXPECT_EQ(director->playableAsset(), twoToThree.get());

    // This move starts at spot 1 instead of ending there; it serves because no move that leads to
    // spot 1 is set.
    screen->_transition1to2 = oneToTwo.get();
    screen->SnapChapterTo(1);
    EXPECT_EQ(director->playableAsset(), oneToTwo.get()) << "spot 1 falls back to the move 1 to 2";
}

TEST_F(ChaptersMapScreenTest, AMovePlaysItsOwnTimelineFromTheStart) {
    screen->_transition1to2 = oneToTwo.get();
    screen->_transition2to3 = twoToThree.get();
    // Leaves the director on another timeline at 0.3, so the checks below pass only if the move
    // both swaps the asset and winds the time back to 0.
    director->SetPlayableAsset(twoToThree.get());
    director->SetTime(0.3);
    screen->PlayChapterTransition(1, 2);
    EXPECT_EQ(director->playableAsset(), oneToTwo.get());
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_TRUE(director->IsPlaying());

    // There is no move from a spot to itself, and the move 3 to 1 is not set here. Both calls must
    // leave the asset of the last real move in place.
    for (auto [from, to] : {std::pair{2, 2}, {3, 1}}) {
        screen->PlayChapterTransition(from, to);
        EXPECT_EQ(director->playableAsset(), oneToTwo.get()) << from << " to " << to << " plays nothing";
    }
    // The move 2 to 3 is still set, so the missing director is the only thing that can stop these
    // two calls.
    screen->_transitionDirector = nullptr;
    EXPECT_NO_THROW(screen->PlayChapterTransition(2, 3));
    EXPECT_NO_THROW(screen->SnapChapterTo(3));
}

TEST_F(ChaptersMapScreenTest, TheRightSideKeepsWhatNoCallHides) {
    // Starts with the arrow alone, so that marking the map as last has to take the arrow away and
    // bring up the other button.
    screen->SetRightArrowUI(true, false, false);
    screen->MarkChapterAsLast(true);
    EXPECT_FALSE(Shown(screen->_rightArrowButton));
    EXPECT_TRUE(Shown(screen->_noMoreChaptersButton));
    EXPECT_FALSE(Shown(screen->_rightArrowLockedButton));
    // Clearing the mark brings the locked arrow back but does not hide the button for no more
    // chapters, so both are shown at once. A caller that wants one of them alone has to make a
    // further call, as the next step does.
    screen->MarkChapterAsLast(false);
    EXPECT_TRUE(Shown(screen->_noMoreChaptersButton)) << "marking the map as not last leaves the button shown";
    EXPECT_TRUE(Shown(screen->_rightArrowLockedButton));

    // Enabling the right arrow clears both other buttons, including the one that the previous call
    // left shown.
    screen->HandleArrowButtons(false, true);
    EXPECT_TRUE(Shown(screen->_rightArrowButton));
    EXPECT_FALSE(Shown(screen->_noMoreChaptersButton));
    EXPECT_FALSE(Shown(screen->_rightArrowLockedButton));
}

TEST_F(ChaptersMapScreenTest, ButtonsLookFinishedCurrentOrLocked) {
    auto finished = std::make_shared<platform::Sprite>();
    auto current = std::make_shared<platform::Sprite>();
    auto locked = std::make_shared<platform::Sprite>();
    screen->_chapterButtonFinishedSprite = finished.get();
    screen->_chapterButtonCurrentSprite = current.get();
    screen->_chapterButtonLockedSprite = locked.get();
    screen->_chapter1ButtonImage = Child(root, "Chapter1_Button")->AddComponent<platform::Image>();
    screen->_chapter2ButtonImage = Child(root, "Chapter2_Button")->AddComponent<platform::Image>();
    screen->_chapter3ButtonImage = Child(root, "Chapter3_Button")->AddComponent<platform::Image>();
    struct Case {
        std::array<bool, 3> completed;
        int32_t next;
        std::array<platform::Sprite*, 3> looks;
    };
    // A completed chapter looks finished even when it is also the next one, as the second case
    // shows with next = 1. Otherwise the chapter whose number equals next looks current and the
    // rest look locked: with next = 2 and chapter 1 completed, the looks are finished, current,
    // locked.
    const Case cases[] = {
        {{true, false, false}, 2, {finished.get(), current.get(), locked.get()}},
        {{true, true, true}, 1, {finished.get(), finished.get(), finished.get()}},
        {{false, false, false}, 1, {current.get(), locked.get(), locked.get()}},
    };
    for (const Case& c : cases) {
        screen->UpdateChapterButtonVisuals(c.next, c.completed);
        EXPECT_EQ(screen->_chapter1ButtonImage->sprite.Get(), c.looks[0]) << c.next;
        EXPECT_EQ(screen->_chapter2ButtonImage->sprite.Get(), c.looks[1]) << c.next;
        EXPECT_EQ(screen->_chapter3ButtonImage->sprite.Get(), c.looks[2]) << c.next;
    }
}

TEST_F(ChaptersMapScreenTest, EveryTypeHasItsIconAndAnUnknownOneIsNamed) {
    auto sprites = std::make_shared<GeneralUISpritesConfiguration>();
    // Owns the sprites, while the configuration is given plain pointers. Growing the vector moves
    // the shared pointers but not the sprites, so the pointers handed out earlier stay valid.
    std::vector<std::shared_ptr<platform::Sprite>> icons;
    auto icon = [&icons] {
        icons.push_back(std::make_shared<platform::Sprite>());
        return icons.back().get();
    };
    // The order of these calls matters, because the loop below finds the expected icon by number:
    // elements 0 to 3 are icons 0 to 3, and level types 0 to 2 are icons 4 to 6. Level type 2, for
    // example, is icon 4 + 2 = 6.
    sprites->plantElementType = icon();
    sprites->electricityElementType = icon();
    sprites->acidElementType = icon();
    sprites->fireElementType = icon();
    sprites->levelTypeInfinite = icon();
    sprites->levelTypeVertical = icon();
    sprites->levelTypeContained = icon();
    screen->_config = sprites.get();
    screen->_elementType = Child(root, "Element")->AddComponent<platform::Image>();
    screen->_levelType = Child(root, "LevelType")->AddComponent<platform::Image>();
    for (int32_t element = 0; element < 4; ++element) {
        for (int32_t level = 0; level < 3; ++level) {
            screen->SetupTypes(static_cast<ElementType>(element), static_cast<LevelType>(level));
            EXPECT_EQ(screen->_elementType->sprite.Get(), icons[static_cast<size_t>(element)].get()) << element;
            EXPECT_EQ(screen->_levelType->sprite.Get(), icons[static_cast<size_t>(4 + level)].get()) << level;
        }
    }
    // Caught by hand because the message is checked as well as the type: it has to contain the
    // offending value.
    try {
        screen->SetupTypes(static_cast<ElementType>(7), LevelType::Infinite);
        ADD_FAILURE() << "element 7 has no icon";
    } catch (const platform::ArgumentOutOfRangeException& e) {
        EXPECT_NE(e.Message().find("7"), std::string::npos) << e.Message();
    }
    // The level type has its own range check: 3 is one past the last valid value, and the element
    // beside it is valid.
    EXPECT_THROW(screen->SetupTypes(ElementType::Fire, static_cast<LevelType>(3)), platform::ArgumentOutOfRangeException);
}

namespace {

// The sound handler is the only service injected, so these tests can tell silence from sound but
// must not reach code that needs one of the other six.
struct MapsListScreenTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<PlaySound> played = std::make_shared<PlaySound>();
    platform::GameObject* root = platform::GameObject::Create("MapsListScreen", platform::TransformKind::Rect);
    MapsListScreen* screen = root->AddComponent<MapsListScreen>();

    MapsListScreenTest() { screen->Inject(nullptr, nullptr, played, nullptr, nullptr, nullptr, nullptr); }
};

}  // namespace

TEST_F(MapsListScreenTest, TheContentScrollsThirtyNineUnitsPerMap) {
    auto* content = Child(root, "Content");
    content->transform()->SetLocalPosition({12, -5, 3});
    screen->_scrollContent = content->transform();
    // The height is 39 * (map + 1), so map 0 gives 39 and map 4 gives 195. It replaces the old y
    // of -5 instead of adding to it, and x and z keep their values.
    for (auto [map, y] : {std::pair{0, 39.0f}, {1, 78.0f}, {4, 195.0f}}) {
        screen->SetupScrollContent(map);
        EXPECT_EQ(content->transform()->localPosition(), (platform::Vector3{12, y, 3})) << map;
    }
}

TEST_F(MapsListScreenTest, ShowAndHideOnlyPlayTheWindowTimelines) {
    auto show = std::make_shared<platform::TimelineAsset>("Show", 0.3);
    auto hide = std::make_shared<platform::TimelineAsset>("Hide", 0.2);
    auto* animator = root->AddComponent<WindowAnimator>();
    animator->_director = root->AddComponent<platform::PlayableDirector>();
    animator->_showTimeline = show.get();
    animator->_hideTimeline = hide.get();
    screen->_windowAnimator = animator;

    auto shown = screen->Show({});
    EXPECT_EQ(shown.Status(), TaskStatus::Pending);
    // The predicate ends the run as soon as the task completes; the status is checked afterwards
    // because a task can also complete without success.
    runtime.RunUntil([&shown] { return shown.IsCompleted(); }, 60, 0.1);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
    auto hidden = screen->Hide({});
    runtime.RunUntil([&hidden] { return hidden.IsCompleted(); }, 60, 0.1);
    EXPECT_EQ(hidden.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Sounds(*played).empty());
    EXPECT_TRUE(root->activeSelf()) << "hiding leaves the object to the state";
}

TEST_F(MapsListScreenTest, ItemsComeFromTheTemplateUnderTheParentAndTheLockedTextPlaysAtOne) {
    auto* items = Child(root, "Items");
    auto* templateObject = Child(root, "Item");
    screen->_prefab = templateObject->AddComponent<ChapterListPrefabComponent>();
    // The template is inactive, so an active copy shows that the screen switches its copies on.
    // The copies are looked for under the separate items object, not beside the template.
    templateObject->SetActive(false);
    screen->_parentTransform = items->transform();
    auto* first = screen->InstantiateChapterPrefab();
    auto* second = screen->InstantiateChapterPrefab();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(items->transform()->childCount(), 2);
    EXPECT_EQ(items->transform()->GetChild(1), second->transform());
    EXPECT_TRUE(second->gameObject()->activeSelf());

    auto clip = std::make_shared<platform::AnimationClip>("Pop", 0.5f);
    auto* flyObject = Child(root, "LockedText");
    auto* animation = flyObject->AddComponent<platform::Animation>();
    // Keeps the clip from starting with the object, so that it is the screen's call that plays it.
    animation->playOnCreate = false;
    animation->clip = clip;
    auto* flyText = flyObject->AddComponent<UIFlyText>();
    flyText->_animation = animation;
    flyObject->SetActive(false);
    screen->_lockedChapterFlyText = flyText;
    // Moves the row away from the origin, so that the text ends up at the same place only if the
    // call carries it there.
    second->transform()->SetPosition({40, -120, 0});

    auto playing = screen->PlayLockedChapterFlyText(second->transform(), {});
    EXPECT_EQ(flyObject->transform()->position(), (platform::Vector3{40, -120, 0}));
    EXPECT_EQ(playing.Status(), TaskStatus::Pending);
    runtime.RunUntil([&playing] { return playing.IsCompleted(); }, 60, 0.1);
    EXPECT_EQ(playing.Status(), TaskStatus::Succeeded);
    // A clip of 0.5 seconds at 0.1 seconds a frame needs at least five frames, so a task that
    // completed early would fail here.
    EXPECT_GE(runtime.frameCount(), 5) << "the text's clip has played";

    // Without a template the screen answers null instead of throwing, so callers have to check the
    // result.
    screen->_prefab = nullptr;
    EXPECT_EQ(screen->InstantiateChapterPrefab(), nullptr);
}

// The shipped templates carry the director, the six moves and the three looks, and the list
// its window animator, so that the states' calls reach something.
TEST(ChaptersMapTemplates, TheShippedScreensAreWiredForMovesLooksAndTheWindow) {
    platform::Runtime runtime;
    // The content root has to be set before the loads below, which look the templates up by path.
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto mapTemplate = platform::BuiltinAssets::Load<platform::GameObject>("Game/Screens/ChaptersMapScreen");
    auto listTemplate = platform::BuiltinAssets::Load<platform::GameObject>("Game/Screens/MapsListScreen");
    ASSERT_FALSE(mapTemplate.IsNull());
    ASSERT_FALSE(listTemplate.IsNull());
    auto* map = platform::Instantiate(mapTemplate.Get())->GetComponent<ChaptersMapScreen>();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->_transitionDirector.Get(), nullptr);
    // Each move needs a duration above 0 as well as an asset, since a snap shows a timeline at its
    // end.
    for (const auto* move : {&map->_transition1to2, &map->_transition1to3, &map->_transition2to1, &map->_transition2to3,
                             &map->_transition3to1, &map->_transition3to2}) {
        ASSERT_NE(move->Get(), nullptr);
        EXPECT_GT((*move)->duration, 0.0);
    }
    EXPECT_NE(map->_chapterButtonLockedSprite.Get(), nullptr);
    EXPECT_NE(map->_chapterButtonCurrentSprite.Get(), nullptr);
    EXPECT_NE(map->_chapterButtonFinishedSprite.Get(), nullptr);
    EXPECT_NE(map->_chapterNumberText.Get(), nullptr);
    EXPECT_NE(map->_rightArrowLockedButton.Get(), nullptr);
    // Every chapter shows its element and level-type icons.
    ASSERT_NE(map->_elementType.Get(), nullptr);
    ASSERT_NE(map->_levelType.Get(), nullptr);
    // Runs through all twelve pairs, because a single icon missing from the shipped configuration
    // would otherwise show up only on the chapters that use it.
    for (int32_t element = 0; element < 4; ++element) {
        for (int32_t level = 0; level < 3; ++level) {
            map->SetupTypes(static_cast<ElementType>(element), static_cast<LevelType>(level));
            EXPECT_NE(map->_elementType->sprite.Get(), nullptr) << "element " << element;
            EXPECT_NE(map->_levelType->sprite.Get(), nullptr) << "level type " << level;
        }
    }

    auto* list = platform::Instantiate(listTemplate.Get())->GetComponent<MapsListScreen>();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->_windowAnimator.Get(), nullptr);
    EXPECT_NE(list->_scrollContent.Get(), nullptr);
    EXPECT_NE(list->_prefab.Get(), nullptr);
    auto shown = list->Show({});
    // Success here means that the shipped show timeline comes to an end by itself within the
    // frames allowed.
    runtime.RunUntil([&shown] { return shown.IsCompleted(); }, 60);
    EXPECT_EQ(shown.Status(), TaskStatus::Succeeded);
}

}  // namespace quorvex::tests::ChaptersMapScreensTest
