/*
 * Drives a real BadgeSystem through its public calls and reads the outcome from the views it
 * builds: pip text, sibling order, canvas sorting, clicks, asset loads and the animated show and
 * hide. The fixture loads the badge configuration from the repository content, answers the UI root
 * request with a bare root and serves pictures from a fake that counts held references. The
 * system's work runs on in frames, so a test makes a call, steps the runtime and then looks. gtest
 * builds the fixture afresh for each test, so badges, log lines and counters do not carry over.
 */
#include "SellX/BadgeSystem/BadgeSystem.h"

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "src/SellX/Fakes/SellXAssetFakes.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

namespace quorvex::tests::BadgeSystemTest {

namespace {

using UIRootHandler = fakes::Handler<UIRootRequest, UIRootResponse>;

// The shipped area and badge templates under a meta-visuals root, over fake badge assets.
struct BadgeSystemTest : ::testing::Test {
    // Declared first, so it exists before metaRoot creates its game object and is destroyed after
    // the members below it.
    platform::Runtime runtime;
    GameLoggerCapture log;
    std::shared_ptr<sellxfakes::Assets> assets = std::make_shared<sellxfakes::Assets>();
    std::shared_ptr<UIRootHandler> roots = std::make_shared<UIRootHandler>();
    platform::GameObject* metaRoot = platform::GameObject::Create("MetaVisuals", platform::TransformKind::Rect);
    std::shared_ptr<BadgeSystem> badges;

    void SetUp() override {
        // The content folder has to be set before the configuration is loaded further down.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        roots->response.rootTransform = metaRoot->transform();
        auto* picture = platform::GameObject::Create("badge_spring", platform::TransformKind::Rect);
        picture->rectTransform()->sizeDelta = {170, 140};
        picture->SetActive(false);
        assets->objects["badge_spring"] = picture;
        BadgeSystem::Dependencies d;
        d.config = platform::BuiltinAssets::Load<BadgeSystemConfiguration>("SellX/BadgeSystemConfiguration");
        ASSERT_FALSE(d.config.IsNull());
        d.assetService = assets;
        d.uiRootHandler = roots;
        // The dependencies are moved into the system; the fixture keeps its own shared pointers to
        // the assets and roots, so tests can still steer and inspect them.
        badges = std::make_shared<BadgeSystem>(std::move(d));
        runtime.Step();
    }
    // Disposes the system while the runtime still lives, then steps once so that work released by
    // the disposal can run before the members are destroyed.
    void TearDown() override {
        badges->Dispose();
        runtime.Step();
    }

    // The cast is unchecked: it relies on the system handing out a BadgePlacementView as its
    // provider.
    BadgePlacementView& Area() { return *static_cast<BadgePlacementView*>(badges->GetPlacementProvider()); }
    // Places a badge and steps one frame, enough for a load that is not held back to end. The
    // result is null when the system refuses the badge, as it does for an id already in use.
    BadgeView* Emplace(const std::string& event, int32_t order, BadgePlacement placement = BadgePlacement::Left,
                       const std::string& asset = "badge_spring") {
        BadgeData data;
        data.asset = asset;
        data.order = order;
        auto view = badges->Emplace(SellXEventScopeId("Spring", event), data, placement, {}, {}, {}, nullptr, nullptr, {}, nullptr, {});
        runtime.Step();
        return view.Get();
    }
    // Reads the event names in child order, which is the order the tests compare. Children without
    // a BadgeView are skipped, so other objects in an area do not disturb the result.
    std::vector<std::string> NamesIn(BadgePlacement placement) {
        std::vector<std::string> names;
        auto* area = Area().GetPlacementRoot(placement);
        for (int i = 0; i < area->childCount(); ++i)
            if (auto* view = area->GetChild(i)->gameObject()->GetComponent<BadgeView>()) names.push_back(view->EventScopedId()->EventName());
        return names;
    }
};

TEST_F(BadgeSystemTest, CounterPipsCapAtNinetyNine) {
    auto* badge = Emplace("offer", 1);
    ASSERT_NE(badge, nullptr);
    // Covers both sides of the cap: 99 is written out, 100 becomes 99+. Zero and negative counts
    // clear the text, yet the pip object stays active because the first argument alone decides
    // that.
    const std::pair<int32_t, const char*> cases[] = {{0, ""}, {-3, ""}, {7, "7"}, {99, "99"}, {100, "99+"}, {4500, "99+"}};
    for (const auto& [value, text] : cases) {
        badge->UpdatePip(true, value);
        EXPECT_EQ(badge->_notificationPipText->text(), text) << value;
        EXPECT_TRUE(badge->_notificationPipObject->activeSelf());
    }
    badge->UpdatePipExclamation(true);
    EXPECT_EQ(badge->_notificationPipText->text(), "!");
    // A positive count does not keep the pip up once the flag is false.
    badge->UpdatePip(false, 5);
    EXPECT_FALSE(badge->_notificationPipObject->activeSelf());
}

TEST_F(BadgeSystemTest, BadgesKeepTheirOrderInsideAnAreaAndMoveBetweenAreas) {
    Emplace("second", 2);
    // Emplaced after "second" but with the lower order, so it must be inserted in front and not
    // appended. Orders 2, 1, 2 thus read first, second, later.
    Emplace("first", 1);
    Emplace("later", 2);
    EXPECT_EQ(NamesIn(BadgePlacement::Left), (std::vector<std::string>{"first", "second", "later"})) << "equal orders keep insertion order";

    auto first = badges->Find(SellXEventScopeId("Spring", "first"));
    BadgeData data;
    data.asset = "badge_spring";
    data.order = 1;
    // Passes the same asset and order and changes just the placement. The view found before the
    // call is the one that moves, so its reference still answers afterwards.
    auto moving = badges->UpdateBadge(first, BadgePlacement::TopRight, data, {}, false, {}, {}, nullptr, nullptr, {});
    runtime.Step();
    EXPECT_TRUE(moving.IsCompleted());
    EXPECT_EQ(NamesIn(BadgePlacement::Left), (std::vector<std::string>{"second", "later"}));
    EXPECT_EQ(NamesIn(BadgePlacement::TopRight), std::vector<std::string>{"first"});
    EXPECT_EQ(first->Placement(), BadgePlacement::TopRight);
}

TEST_F(BadgeSystemTest, AnIdHasOneBadgeAndAnEqualIdRemovesIt) {
    auto* first = Emplace("offer", 3);
    ASSERT_NE(first, nullptr);
    // The refused call asks for order 9; the existing badge must keep 3, and the area must still
    // hold one view.
    EXPECT_EQ(Emplace("offer", 9), nullptr);
    EXPECT_TRUE(log.Contains("[BadgeSystem] Trying to emplace badge with id (Spring.offer) but a badge with the same id already exists"));
    EXPECT_EQ(first->Order(), 3) << "the first badge is unchanged";
    EXPECT_EQ(NamesIn(BadgePlacement::Left).size(), 1u);

    badges->Remove(SellXEventScopeId("Spring", "offer"));
    runtime.Step();
    EXPECT_TRUE(badges->Find(SellXEventScopeId("Spring", "offer")).IsNull());
    EXPECT_TRUE(NamesIn(BadgePlacement::Left).empty());
    EXPECT_EQ(assets->Held(), 0) << "the badge's asset is given back";

    // Removing an id that is gone is tolerated and leaves a log line.
    badges->Remove(SellXEventScopeId("Spring", "offer"));
    EXPECT_TRUE(log.Contains("[BadgeSystem] Trying to remove a badge which does not exist - (Spring.offer)"));
}

TEST_F(BadgeSystemTest, TheFrontOrderIsReachedOnceAndTheBuiltOrdersComeBack) {
    // A nested canvas with its own sorting order has to be shifted along with the main one, or its
    // place relative to the other badges would change.
    auto* inner = Area().GetPlacementRoot(BadgePlacement::Sale)->gameObject()->AddComponent<platform::Canvas>();
    inner->sortingOrder = 25;
    const int32_t built = badges->BadgesCanvas()->sortingOrder;
    badges->BringToFront();
    // The second call must neither shift the nested canvas again nor record the raised orders as
    // the ones to return to.
    badges->BringToFront();
    EXPECT_EQ(badges->BadgesCanvas()->sortingOrder, 200);
    // The nested canvas keeps its distance from the main one: were the built order 10, it would
    // move from 25 to 215.
    EXPECT_EQ(inner->sortingOrder, 200 + 25 - built);
    badges->SendToBack();
    EXPECT_EQ(badges->BadgesCanvas()->sortingOrder, built);
    EXPECT_EQ(inner->sortingOrder, 25);
}

TEST_F(BadgeSystemTest, ATapArrivesThroughTheClickWaitAndACancelledWaitAnswersNone) {
    auto* badge = Emplace("offer", 1);
    auto waiting = badges->GetBadgeClick({});
    runtime.Step();
    EXPECT_FALSE(waiting.IsCompleted());
    badge->_button->onClick.Invoke();
    runtime.Step();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.GetResult(), SellXEventScopeId("Spring", "offer"));

    // A cancelled wait does complete, but by exception: GetResult throws and no event id is
    // returned.
    platform::CancellationTokenSource cancel;
    auto cancelled = badges->GetBadgeClick(cancel.Token());
    cancel.Cancel();
    runtime.Step();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.GetResult(), platform::OperationCanceledException);
}

TEST_F(BadgeSystemTest, AFailedBadgeAssetLeavesTheBadgeInactiveUntilTheNextUpdateLoadsIt) {
    assets->failing.insert("badge_spring");
    auto* badge = Emplace("offer", 1);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->LoadedAssetId(), "");
    // The fake counts a reference for a failing load too, so zero here means the reference was
    // freed again.
    EXPECT_EQ(assets->Held(), 0) << "a failed load holds nothing";

    assets->failing.clear();
    BadgeData data;
    data.asset = "badge_spring";
    data.order = 1;
    badges->UpdateBadge(badges->Find(SellXEventScopeId("Spring", "offer")), BadgePlacement::Left, data, {}, false, {}, {}, nullptr, nullptr, {});
    runtime.Step();
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->LoadedAssetId(), "badge_spring");
    // One load failed and one succeeded, so the update asked for the asset again although its name
    // had not changed.
    EXPECT_EQ(assets->loads.size(), 2u);
    EXPECT_EQ(assets->Held(), 1);
}

TEST_F(BadgeSystemTest, ABadgeRemovedWhileItsAssetLoadsHoldsNothing) {
    // Must come before Emplace, since the fake looks for a gate at the moment the load starts.
    assets->Hold("badge_spring");
    Emplace("offer", 1);
    badges->Remove(SellXEventScopeId("Spring", "offer"));
    // The load may end cancelled, which never counts a reference, or return one that has to be
    // freed. Both must leave the count at zero.
    assets->Release("badge_spring");
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(assets->Held(), 0);
}

TEST_F(BadgeSystemTest, ACancelledAnimatedHideLeavesTheRootActiveButNeitherVisibleNorInView) {
    platform::CancellationTokenSource cancel;
    auto hiding = badges->HideAllAnimated(cancel.Token());
    // A short step leaves the hide partway, so the cancellation below hits a running animation.
    runtime.Step(0.05);
    EXPECT_FALSE(hiding.IsCompleted());
    cancel.Cancel();
    runtime.Step();
    EXPECT_TRUE(hiding.IsCompleted());
    EXPECT_TRUE(Area()._badgesRoot->activeSelf());
    EXPECT_FALSE(Area().IsVisible());
    EXPECT_FALSE(Area().IsInView());

    auto showing = badges->ShowAllAnimated({});
    // Allows at most 20 steps of 0.05, one second of runtime, so a show that never ends fails the
    // check below and does not hang the test.
    for (int i = 0; i < 20 && !showing.IsCompleted(); ++i) runtime.Step(0.05);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_TRUE(Area().IsVisible());
    EXPECT_TRUE(Area().IsInView());
    EXPECT_TRUE(badges->AreBadgesInView());
}

}  // namespace

}  // namespace quorvex::tests::BadgeSystemTest
