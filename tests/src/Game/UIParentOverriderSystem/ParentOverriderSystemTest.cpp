/*
 * Sends move, move-back, toggle and remove requests to ParentOverriderSystem and checks the
 * resulting hierarchy and positions. The first move clones the template under the main root, and
 * later moves share that clone while it still holds elements. An emptied clone is replaced on the
 * next move, and a removed one is forgotten at once, though its object lives until the runtime
 * steps. Tests therefore keep ObjectRefs to see what a step destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/UIParentOverriderSystem/ParentOverriderSystem.h"
#include "support/FakeHandlers.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace quorvex;
namespace quorvex::tests::ParentOverriderSystemTest {

using platform::GameObject;
using platform::Vector3;

namespace {

// A main root at (100, 0, 0), an overrider template placed at (0, 50, 0), and two elements
// under a panel at (10, 20, 0).
struct ParentOverrider : ::testing::Test {
    platform::Runtime runtime;
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel");
    // Needs panel, so it must be declared after it. Panel still stands at the origin here; only
    // local positions are set, so once the constructor moves panel to (10, 20, 0) the bar lies at
    // (11, 22, 0) in the world.
    GameObject* bar = Element("ExperienceBar", {1, 2, 0});
    GameObject* stats = Element("Stats", {3, 4, 0});
    // The system gets a raw pointer to this template, so the fixture owns it for the whole test.
    std::shared_ptr<GameObject> prefab = GameObject::CreateDetached("OverriderParent");
    std::shared_ptr<fakes::Handler<UIRootRequest, UIRootResponse>> roots =
        std::make_shared<fakes::Handler<UIRootRequest, UIRootResponse>>();
    std::unique_ptr<ParentOverriderSystem> system;

    ParentOverrider() {
        root->transform()->SetPosition({100, 0, 0});
        panel->transform()->SetPosition({10, 20, 0});
        prefab->transform()->SetLocalPosition({0, 50, 0});
        roots->answer = [this](const UIRootRequest&) {
            UIRootResponse response;
            response.rootTransform = root->transform();
            return response;
        };
        system = std::make_unique<ParentOverriderSystem>(roots, prefab.get());
    }

    GameObject* Element(const char* name, Vector3 local) {
        auto* element = GameObject::Create(name);
        // False keeps the local values instead of the world position; the next line then sets the
        // local position outright.
        element->transform()->SetParent(panel->transform(), false);
        element->transform()->SetLocalPosition(local);
        return element;
    }

    void Move(GameObject* element) {
        ParentOverriderRequest request;
        request.isUI = true;
        request.objectTransform = element->transform();
        system->Invoke(request);
    }
    void MoveBack(GameObject* element) {
        ReparentOverriderRequest request;
        // The caller names the parent to return to in the request.
        request.oldParent = panel->transform();
        request.objectTransform = element->transform();
        system->Invoke(request);
    }
    void Toggle(bool enable) {
        ToggleOverriderRequest request;
        request.shouldEnable = enable;
        system->Invoke(request);
    }
};

}  // namespace

TEST_F(ParentOverrider, ElementsShareOneParentUnderTheMainRootAndKeepTheirPlace) {
    Move(bar);
    GameObject* parent = system->overriderParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->parent(), root);
    EXPECT_EQ(roots->requests.at(0).rootType, UIRootRequest::RootType::Camera);
    EXPECT_EQ(parent->transform()->localPosition(), Vector3(0, 50, 0)) << "the template's local layout";
    EXPECT_EQ(bar->parent(), parent);
    // The world position is kept while the parent changes. The clone lies at (100, 50, 0), so the
    // bar's local position becomes (-89, -28, 0).
    EXPECT_EQ(bar->transform()->position(), Vector3(11, 22, 0));

    Move(stats);
    EXPECT_EQ(system->overriderParent(), parent);
    EXPECT_EQ(stats->parent(), parent);
    // The root is asked for only when a clone is made, so the second move adds no request.
    EXPECT_EQ(roots->requests.size(), 1u);

    MoveBack(bar);
    MoveBack(stats);
    EXPECT_EQ(bar->parent(), panel);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(stats->transform()->position(), Vector3(13, 24, 0));

    Move(bar);
    EXPECT_NE(system->overriderParent(), parent) << "an empty parent is replaced by a fresh clone";
    EXPECT_EQ(bar->parent(), system->overriderParent());
    // Taken before Step, because afterwards the raw pointer refers to a destroyed object.
    const platform::ObjectRef<GameObject> old(parent);
    runtime.Step();
    EXPECT_TRUE(old.IsNull());
}

TEST_F(ParentOverrider, ToggleActsOnlyOnALiveParent) {
    // Without a parent the toggle does nothing: it neither makes a clone nor asks for the root.
    Toggle(false);
    EXPECT_EQ(system->overriderParent(), nullptr);
    EXPECT_TRUE(roots->requests.empty());

    Move(bar);
    Toggle(false);
    EXPECT_FALSE(system->overriderParent()->activeSelf());
    EXPECT_FALSE(bar->activeInHierarchy());
    Toggle(true);
    EXPECT_TRUE(bar->activeInHierarchy());
}

TEST_F(ParentOverrider, RemoveDestroysTheParentWithWhatIsLeftUnderIt) {
    Move(bar);
    const platform::ObjectRef<GameObject> removed(system->overriderParent());
    const platform::ObjectRef<GameObject> barRef(bar);
    system->Invoke(RemoveOverriderRequest{});
    EXPECT_EQ(system->overriderParent(), nullptr);
    // Must not reach the removed parent, which still exists until the step; the next check reads
    // its unchanged active flag.
    Toggle(false);
    EXPECT_TRUE(removed.Get()->activeSelf()) << "a removed parent is absent at once";
    runtime.Step();
    EXPECT_TRUE(removed.IsNull());
    // The bar was still a child, so it is destroyed too, and the raw bar pointer must not be used
    // from here on.
    EXPECT_TRUE(barRef.IsNull());

    Move(stats);
    EXPECT_NE(system->overriderParent(), nullptr);
    EXPECT_EQ(stats->parent(), system->overriderParent());
    system->Invoke(RemoveOverriderRequest{});
}

TEST_F(ParentOverrider, AMoveRightAfterARemoveGetsAParentThatSurvivesTheFrame) {
    const platform::ObjectRef<GameObject> statsRef(stats);
    Move(bar);
    system->Invoke(RemoveOverriderRequest{});
    // Moved in the same frame as the remove. Were stats put under the old parent, still present
    // but doomed, the step would destroy it as well.
    Move(stats);
    runtime.Step();
    // ASSERT guards the raw stats pointer used in the lines below.
    ASSERT_FALSE(statsRef.IsNull());
    EXPECT_EQ(stats->parent(), system->overriderParent());
    EXPECT_EQ(stats->transform()->position(), Vector3(13, 24, 0));
}

}  // namespace quorvex::tests::ParentOverriderSystemTest
