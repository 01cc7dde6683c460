/*
 * Drives GameBackgroundSystem over fake bundles, chapter rows, timing and scene, then checks which
 * clones hang under the background node and how many references each bundle still has. The fixture
 * gives every chapter row an asset id and a bundle of the same name, and a test takes some away
 * before it starts a load. A load advances as the test steps the runtime, so a test can look at
 * the system between request and result. Several tests read the held counts again after Dispose,
 * since the system must give back what it took.
 */
#include "UI/Background/GameBackgroundSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/Runtime.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeDataSource.h"
#include "support/FakeTimingService.h"

using namespace quorvex;
namespace quorvex::tests::GameBackgroundSystemTest {

using platform::AssetBundle;
using platform::ObjectRef;
using platform::Task;
using platform::TaskStatus;

namespace {

// Chapter bundles: only those listed are on the device.
class FakeBundles final : public fakes::AssetBundles {
public:
    FakeBundles() { everyBundleOnDevice = false; }
    bool IsAvailableLocally(const AssetBundleLocation& location) override {
        // Checked inside the override, so every test that asks for a bundle also proves the group
        // it asked with.
        EXPECT_EQ(location.group, AssetLocationGroup::ChapterAssets);
        return AssetBundles::IsAvailableLocally(location);
    }
};

// Only the node matters here: clones are parented to it and counted there. The camera is null and
// the other calls do nothing.
class FakeScene final : public IGameSceneSystem {
public:
    platform::GameObject* node = platform::GameObject::Create("BackgroundNode");
    platform::Transform* GetQuorvexBackgroundNode() override { return node->transform(); }
    platform::Camera* GetQuorvexCamera() override { return nullptr; }
    void EnableQuorvexCamera() override {}
    void DisableQuorvexCamera() override {}
    void InstantiateBackgroundController(platform::CancellationToken) override {}
    void StopMapUpdate() override {}
};

// Chapter 0 plays "desert", chapter 1 "forest_endless_quorvex" and chapter 2 "glacier".
struct GameBackgroundTest : ::testing::Test {
    // Members are built in this order, so the runtime exists before the scene creates its node and
    // is destroyed after the system and the fakes.
    platform::Runtime runtime;
    GameLoggerCapture log;
    std::shared_ptr<FakeBundles> bundles = std::make_shared<FakeBundles>();
    std::shared_ptr<fakes::RecordTable<ChapterData>> chapters = std::make_shared<fakes::RecordTable<ChapterData>>();
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::shared_ptr<GameBackgroundSystem> system =
        std::make_shared<GameBackgroundSystem>(bundles, chapters, timing, scene, nullptr);

    GameBackgroundTest() {
        const std::vector<std::string> backgrounds = {"desert", "forest_endless_quorvex", "glacier"};
        for (size_t i = 0; i < backgrounds.size(); ++i)
            chapters->rows[static_cast<int32_t>(i)].quorvexBgAssetId = backgrounds[i];
        // Every bundle starts both loadable and on the device; tests remove what they want to
        // fail.
        for (const std::string name : {"desert", "forest_endless_quorvex", "glacier"}) AddBundle(name);
    }
    // Packs one prefab under the path the system will ask for. Its root has the bundle's name,
    // which lets Clones tell which bundle a clone came from.
    void AddBundle(const std::string& name) {
        auto text = AssetBundle::Pack(
            name, {{GameBackgroundSystem::AssetPath(name), "GameObject",
                    nlohmann::ordered_json::parse(R"({"kind": "prefab", "name": ")" + name + R"(", "root": {"name": ")" +
                                                  name + R"("}})")}});
        bundles->bundles[name] = AssetBundle::LoadFromBytesNow(std::vector<uint8_t>(text.begin(), text.end()));
        bundles->onDevice.push_back(name);
    }
    // Gives the load at most ten frames. A load that hangs comes back as an unfinished status and
    // fails the caller's check instead of blocking the run.
    TaskStatus Run(int32_t chapter, platform::CancellationToken token = {}) {
        auto task = system->LoadAndInstantiateBackgroundIfNeeded(chapter, token);
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) runtime.Step();
        // One more frame after completion, so that a replaced clone whose destruction is put off
        // has left the node before Clones reads it.
        runtime.Step();
        return task.Status();
    }
    std::vector<std::string> Clones() const {
        std::vector<std::string> names;
        for (int i = 0; i < scene->node->childCount(); ++i) names.push_back(scene->node->transform()->GetChild(i)->gameObject()->name);
        return names;
    }
};

}  // namespace

TEST_F(GameBackgroundTest, LoadsTheChapterBackgroundHiddenAndReusesItForTheSameName) {
    EXPECT_EQ(Run(0), TaskStatus::Succeeded);
    EXPECT_EQ(Clones(), std::vector<std::string>{"desert"});
    ASSERT_NE(system->instantiatedBackground(), nullptr);
    EXPECT_FALSE(system->instantiatedBackground()->activeSelf());
    EXPECT_EQ(system->GetLastBackgroundName(), "desert");
    EXPECT_EQ(system->GetRequestedBgNameForAnalytics(), "desert");
    // Two timed sections belong to one load, the bundle first and then its assets, and both must
    // be closed again.
    EXPECT_EQ(timing->started, (std::vector<std::string>{"GameBackgroundSystem/Load background bundle: desert",
                                                         "GameBackgroundSystem/Load background assets from bundle: desert"}));
    EXPECT_EQ(timing->ended.size(), 2u);
    system->ShowBackground();
    EXPECT_TRUE(system->instantiatedBackground()->activeSelf());

    platform::GameObject* first = system->instantiatedBackground();
    EXPECT_EQ(Run(0), TaskStatus::Succeeded);
    // The same pointer means that no second clone was made, and the count of 1 below means that
    // the repeated request kept no extra reference.
    EXPECT_EQ(system->instantiatedBackground(), first);
    EXPECT_EQ(bundles->held["desert"], 1);
    EXPECT_FALSE(system->IsLoading());
}

TEST_F(GameBackgroundTest, SwitchingChapterGivesTheOldBundleBackOnceAndDestroysTheOldClone) {
    Run(0);
    Run(2);
    // Exactly 0: a bundle never released would leave 1, and one released twice would not balance
    // either.
    EXPECT_EQ(bundles->held["desert"], 0);
    EXPECT_EQ(bundles->held["glacier"], 1);
    EXPECT_EQ(Clones(), std::vector<std::string>{"glacier"});
    system->Dispose();
    runtime.Step();
    EXPECT_EQ(bundles->held["glacier"], 0);
    EXPECT_TRUE(Clones().empty());
}

// The first pass takes the bundle off the device list, so it is unavailable. The second leaves it
// listed but without content, so the load itself fails. Both must end on the default background
// with the task succeeded.
TEST_F(GameBackgroundTest, AMissingOrFailingChapterBundleFallsBackToTheDefaultAndGivesTheReferenceBack) {
    for (const bool onDeviceButFailing : {false, true}) {
        SCOPED_TRACE(onDeviceButFailing);
        bundles->bundles.erase("glacier");
        if (!onDeviceButFailing) std::erase(bundles->onDevice, "glacier");
        // Each pass needs a new system, because the previous one has been disposed by the end of
        // the loop body.
        system = std::make_shared<GameBackgroundSystem>(bundles, chapters, timing, scene, nullptr);
        EXPECT_EQ(Run(2), TaskStatus::Succeeded);
        EXPECT_TRUE(log.Contains("[GameBackgroundSystem] Loading default background."));
        EXPECT_EQ(system->GetLastBackgroundName(), "forest_endless_quorvex");
        // In the failing case a reference may already have been requested, so the fallback must
        // not leave it behind.
        EXPECT_EQ(bundles->held["glacier"], 0);
        EXPECT_EQ(bundles->held["forest_endless_quorvex"], 1);
        system->Dispose();
        runtime.Step();
        EXPECT_EQ(bundles->held["forest_endless_quorvex"], 0);
        if (!onDeviceButFailing) bundles->onDevice.push_back("glacier");
    }
}

// With an empty device list neither "desert" nor the default can load, so there is nothing left to
// fall back to. The error names the default, not the chapter's background.
TEST_F(GameBackgroundTest, WhenTheDefaultFailsTooTheLoadFailsWithFileNotFound) {
    bundles->onDevice.clear();
    auto task = system->LoadAndInstantiateBackgroundIfNeeded(0, {});
    runtime.Step();
    ASSERT_EQ(task.Status(), TaskStatus::Faulted);
    // GetResult rethrows the task's stored exception; FAIL catches the case where it returns
    // normally.
    try {
        task.GetResult();
        FAIL();
    } catch (const platform::FileNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Could not load background forest_endless_quorvex");
    }
    EXPECT_TRUE(log.Contains("[GameBackgroundSystem] Error loading background."));
    EXPECT_FALSE(system->IsLoading());
    // With nothing loaded the default name is returned. This call comes before the log check
    // below, which looks for the message about it.
    EXPECT_EQ(system->GetLastBackgroundName(), "forest_endless_quorvex");
    EXPECT_TRUE(log.Contains("Could not retrieve last used background name... Sending default."));
}

TEST_F(GameBackgroundTest, AnOverlappingLoadIsRefusedAtOnceAndAnOutOfRangeChapterLoadsNothing) {
    auto first = system->LoadAndInstantiateBackgroundIfNeeded(0, {});
    EXPECT_TRUE(system->IsLoading());
    // No frame runs between the two requests, so the first is still loading. The second completes
    // at once and leaves the first untouched.
    auto second = system->LoadAndInstantiateBackgroundIfNeeded(2, {});
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(log.Contains("[GameBackgroundSystem] : A background is already loading, discarding new load request."));
    for (int frame = 0; frame < 5; ++frame) runtime.Step();
    EXPECT_EQ(Clones(), std::vector<std::string>{"desert"});

    // Rows exist for chapters 0 to 2, so 3 has none. The load still succeeds, and the "desert"
    // clone and analytics name stay as they were.
    EXPECT_EQ(Run(3), TaskStatus::Succeeded);
    EXPECT_EQ(Clones(), std::vector<std::string>{"desert"});
    EXPECT_EQ(system->GetRequestedBgNameForAnalytics(), "desert");
}

TEST_F(GameBackgroundTest, CancellationEndsTheLoadWithoutAnErrorACloneOrAHeldBundle) {
    platform::CancellationTokenSource source;
    auto task = system->LoadAndInstantiateBackgroundIfNeeded(0, source.Token());
    // Cancelled before the first frame. The task ends as Succeeded rather than Canceled, so a
    // caller that awaits it sees no exception.
    source.Cancel();
    for (int frame = 0; frame < 5; ++frame) runtime.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Clones().empty());
    EXPECT_EQ(bundles->held["desert"], 0);
    EXPECT_FALSE(system->IsLoading());
}

}  // namespace quorvex::tests::GameBackgroundSystemTest
