/*
 * Steps a Runtime by hand, one Step per frame, and compares the component callbacks it makes with
 * literal lists. Recorder components append their lines to one shared vector, and Take hands those
 * over and empties it, so an expectation covers what happened since the previous Take; moving a
 * Take shifts lines into a later check. Small components local to a test change the scene from
 * inside callbacks, which shows what takes effect at once and what waits for the end of the frame.
 */
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace quorvex::tests::SceneManagerTest {

namespace {

// Outlives each fixture, so lines a test leaves untaken would show up in the next one without the
// clear in SetUp.
std::vector<std::string> events;

// Writes "{object}.{label}:{callback}" for every callback it gets.
struct Recorder : Component {
    // An object that is already active runs Create and Enable inside AddComponent, before
    // AddRecorder can set the label, so those two lines carry this default whatever label was
    // asked for.
    std::string label = "r";
    bool throwOnStart = false;
    bool throwOnLowMemory = false;

    // Built anew at each callback from the current name, so a copy reports itself as
    // "Panel(Clone).on:" although its label came from the template.
    std::string Who() const { return gameObject()->name + "." + label + ":"; }
    void OnCreate() override { events.push_back(Who() + "Create"); }
    void OnEnable() override { events.push_back(Who() + "Enable"); }
    void OnStart() override {
        // Recorded before the throw, so a failing start still shows in the expected order.
        events.push_back(Who() + "Start");
        if (throwOnStart) throw InvalidOperationException("start failed");
    }
    void OnUpdate() override { events.push_back(Who() + "Update"); }
    void OnLateUpdate() override { events.push_back(Who() + "LateUpdate"); }
    void OnDisable() override { events.push_back(Who() + "Disable"); }
    void OnDestroy() override { events.push_back(Who() + "Destroy"); }
    void OnAppFocus(bool focus) override { events.push_back(Who() + (focus ? "Focus" : "Blur")); }
    void OnAppPause(bool paused) override { events.push_back(Who() + (paused ? "Pause" : "Resume")); }
    void OnAppQuit() override { events.push_back(Who() + "Quit"); }
    void OnAppLowMemory() override {
        events.push_back(Who() + "LowMemory");
        if (throwOnLowMemory) throw InvalidOperationException("low memory failed");
    }
};

// The flag is applied after the component was added: on an active object a disabled recorder has
// already been created and enabled, and is then disabled again. On an inactive object none of this
// is recorded, and the label is in place before the first callback.
Recorder* AddRecorder(GameObject* object, std::string label, bool enabled = true) {
    auto* recorder = object->AddComponent<Recorder>();
    recorder->label = std::move(label);
    recorder->SetEnabled(enabled);
    return recorder;
}

struct SceneManagerTest : ::testing::Test {
    Runtime runtime;
    LogCapture capture;
    void SetUp() override { events.clear(); }
    // The exchange leaves an empty vector behind, so calling Take twice in a row gives nothing the
    // second time.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

}  // namespace

// Pins the phases of a frame: pending starts first, then the updates, then the late updates.
TEST_F(SceneManagerTest, CallbacksFollowTheFrameOverTwoFrames) {
    GameObject* a = GameObject::Create("A");
    AddRecorder(a, "r");
    EXPECT_EQ(Take(), (Events{"A.r:Create", "A.r:Enable"}));

    runtime.Step();
    EXPECT_EQ(Take(), (Events{"A.r:Start", "A.r:Update", "A.r:LateUpdate"}));

    // Made during an Update: created at once, started in the next frame.
    struct Spawner : Component {
        void OnUpdate() override {
            // Without this guard another B would be made in the third frame, and its Create and
            // Enable would break the last expectation.
            if (done) return;
            done = true;
            AddRecorder(GameObject::Create("B"), "r");
        }
        bool done = false;
    };
    // Added after A's recorder, so in the next frame A.r:Update is recorded before the lines of
    // B's creation. The spawner writes no lines of its own.
    a->AddComponent<Spawner>();
    runtime.Step();
    EXPECT_EQ(Take(), (Events{"A.r:Update", "B.r:Create", "B.r:Enable", "A.r:LateUpdate"}));
    runtime.Step();
    // B's start comes ahead of A's update although A is earlier in the scene: the pending starts
    // run before the first update, not object by object.
    EXPECT_EQ(Take(), (Events{"B.r:Start", "A.r:Update", "B.r:Update", "A.r:LateUpdate", "B.r:LateUpdate"}));
}

TEST_F(SceneManagerTest, InactiveTemplateAndDisabledComponentThroughInstantiateActivateAndDestroy) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* original = GameObject::Create("Panel");
    original->transform()->SetParent(holder->transform());
    // Deactivated before the recorders are added, so they get no Create. The child is under it by
    // then and is inactive in the hierarchy as well, though its own flag was not touched.
    original->SetActive(false);
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(original->transform());
    AddRecorder(original, "on");
    AddRecorder(original, "off", false);
    AddRecorder(child, "c");
    EXPECT_TRUE(Take().empty());

    // The copy takes over the inactive flag, so its components stay as silent as the template's
    // until SetActive.
    GameObject* copy = Instantiate(original, holder->transform());
    EXPECT_EQ(copy->name, "Panel(Clone)");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Take().empty());

    // Creation runs for the disabled component too; enabling only for the enabled ones.
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Events{"Panel(Clone).on:Create", "Panel(Clone).on:Enable", "Panel(Clone).off:Create",
                              "Child.c:Create", "Child.c:Enable"}));
    // Uses up the frame in which the copy's components start; otherwise the Start lines would turn
    // up in the destroy expectation below.
    runtime.Step();
    Take();

    copy->SetActive(false);
    EXPECT_EQ(Take(), (Events{"Panel(Clone).on:Disable", "Child.c:Disable"}));
    copy->SetActive(true);
    // Create is missing here because it already ran at the first activation; switching an object
    // off and on repeats just Disable and Enable.
    EXPECT_EQ(Take(), (Events{"Panel(Clone).on:Enable", "Child.c:Enable"}));

    // Disable in pre-order, destroy in post-order, all at the end of the frame.
    Object::Destroy(copy);
    EXPECT_TRUE(Take().empty());
    runtime.Step();
    // The queued object still gets a full frame before its teardown. The "off" recorder ends with
    // Destroy alone: it was created, but never enabled, so there is nothing to disable.
    EXPECT_EQ(Take(), (Events{"Panel(Clone).on:Update", "Child.c:Update", "Panel(Clone).on:LateUpdate",
                              "Child.c:LateUpdate", "Panel(Clone).on:Disable", "Child.c:Disable", "Child.c:Destroy",
                              "Panel(Clone).on:Destroy", "Panel(Clone).off:Destroy"}));
    // The template never came alive, so it never ends either.
    runtime.Quit();
    EXPECT_EQ(Take(), (Events{}));
}

// Follows one object through the frame in which it is destroyed: until the end of that frame
// handles and lookup by name still reach it, afterwards both give null.
TEST_F(SceneManagerTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadNull) {
    GameObject* object = GameObject::Create("Doomed");
    auto* recorder = AddRecorder(object, "r");
    ObjectRef<GameObject> objectRef = object;
    ObjectRef<Recorder> recorderRef = recorder;
    runtime.Step();
    Take();

    Object::Destroy(object);
    // Queued twice in the same frame on purpose: the single Disable and Destroy pair below shows
    // that the second request adds nothing.
    Object::Destroy(object);
    EXPECT_FALSE(objectRef.IsNull());
    EXPECT_EQ(GameObject::FindByName("Doomed"), object);
    runtime.Step();
    EXPECT_EQ(Take(), (Events{"Doomed.r:Update", "Doomed.r:LateUpdate", "Doomed.r:Disable", "Doomed.r:Destroy"}));
    EXPECT_TRUE(objectRef.IsNull());
    EXPECT_TRUE(recorderRef.IsNull());
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(GameObject::FindByName("Doomed"), nullptr);

    // Destroying again in a later frame does nothing; a call through the handle names the type.
    Object::Destroy(objectRef.Get());
    runtime.Step();
    EXPECT_TRUE(Take().empty());
    try {
        // The arrow of the handle throws before the label is written. If it did not, FAIL would
        // end the test with its message.
        recorderRef->label = "x";
        FAIL() << "expected MissingReferenceException";
    } catch (const MissingReferenceException& e) {
        EXPECT_EQ(e.Message(), "The object of type 'Recorder' has been destroyed.");
    }
}

// First updates before Second, so the victim has had its start but neither of its updates when it
// is torn down in the middle of the pass.
TEST_F(SceneManagerTest, DestroyNowTearsDownAtOnceAndAPassSkipsIt) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    struct Killer : Component {
        GameObject* victim = nullptr;
        // The raw pointer is not cleared after the call, so this test must step just once.
        void OnUpdate() override { Object::DestroyNow(victim); }
    };
    first->AddComponent<Killer>()->victim = second;
    AddRecorder(second, "r");
    Take();
    runtime.Step();
    EXPECT_EQ(Take(), (Events{"Second.r:Start", "Second.r:Disable", "Second.r:Destroy"}));
}

// The pass lists components without holding them; what an update tears down must still be there,
// freed only when the pass is over, whichever way it goes.
TEST(SceneManagerPass, WhatAnUpdateTearsDownLivesOnUntilThePassEnds) {
    // Reports its own destruction through a flag outside the scene, the one way to tell a
    // component that was torn down from one whose memory is gone.
    struct Mortal : Component {
        bool* freed = nullptr;
        ~Mortal() override {
            if (freed) *freed = true;
        }
    };
    // A plain function pointer is enough because the lambdas capture nothing; the victim is handed
    // in.
    struct Case {
        const char* what;
        void (*tearDown)(GameObject* victim);
    };
    const Case cases[] = {
        {"the object at once", [](GameObject* victim) { Object::DestroyNow(victim); }},
        {"the component at once", [](GameObject* victim) { Object::DestroyNow(victim->GetComponent<Mortal>()); }},
        {"the scene unloaded", [](GameObject*) { SceneManager::Current().DestroyNonPersistentRoots(); }},
    };
    for (const auto& c : cases) {
        // The second flag starts at true, so the check fails if the killer's update never ran.
        // Both are declared before the runtime and so outlive it, and the destructor of Mortal can
        // still write to its flag while the runtime goes.
        bool freed = false, freedDuringPass = true;
        Runtime own;
        struct Killer : Component {
            GameObject* victim = nullptr;
            void (*tearDown)(GameObject*) = nullptr;
            bool* freed = nullptr;
            bool* freedDuringPass = nullptr;
            // Reads the flag right after the teardown, while the pass is still running; the test
            // reads it again once Step has returned.
            void OnUpdate() override {
                tearDown(victim);
                *freedDuringPass = *freed;
            }
        };
        GameObject* killerObject = GameObject::Create("Killer");
        // The third case destroys the roots that are not persistent, and the killer must survive
        // that because its own update is the caller.
        SceneManager::Current().MarkPersistent(killerObject);
        GameObject* victim = GameObject::Create("Victim");
        victim->AddComponent<Mortal>()->freed = &freed;
        auto* killer = killerObject->AddComponent<Killer>();
        killer->victim = victim;
        killer->tearDown = c.tearDown;
        killer->freed = &freed;
        killer->freedDuringPass = &freedDuringPass;
        own.Step();
        EXPECT_FALSE(freedDuringPass) << c.what;
        EXPECT_TRUE(freed) << c.what << ": freed once the pass is over";
    }
}

// The second destroy is requested while the end-of-frame teardown is already running, and must not
// be left for the next frame.
TEST_F(SceneManagerTest, DestroyDuringTeardownTakesEffectInTheSameStep) {
    GameObject* owner = GameObject::Create("Owner");
    GameObject* other = GameObject::Create("Other");
    AddRecorder(other, "r");
    struct Chain : Component {
        GameObject* next = nullptr;
        void OnDestroy() override { Object::Destroy(next); }
    };
    owner->AddComponent<Chain>()->next = other;
    ObjectRef<GameObject> otherRef = other;
    Object::Destroy(owner);
    runtime.Step();
    Events seen = Take();
    // Guards the iterator arithmetic below, and as an ASSERT it ends the test if there are fewer
    // than two lines.
    ASSERT_GE(seen.size(), 2u);
    // Looks at the last two lines alone, as the creation and the normal frame of Other were never
    // taken and come before them.
    EXPECT_EQ((Events{seen.end() - 2, seen.end()}), (Events{"Other.r:Disable", "Other.r:Destroy"}));
    EXPECT_TRUE(otherRef.IsNull());
}

// A start that throws costs the component nothing else: Bad still gets both updates in the same
// frame, and Good is not held up.
TEST_F(SceneManagerTest, AThrowingStartIsLoggedOnceAndTheOthersStillUpdate) {
    AddRecorder(GameObject::Create("Bad"), "r")->throwOnStart = true;
    AddRecorder(GameObject::Create("Good"), "r");
    Take();
    runtime.Step();
    EXPECT_EQ(capture.Count(LogType::Exception), 1u);
    EXPECT_TRUE(capture.Contains("InvalidOperationException: start failed"));
    EXPECT_EQ(Take(), (Events{"Bad.r:Start", "Good.r:Start", "Bad.r:Update", "Good.r:Update", "Bad.r:LateUpdate",
                              "Good.r:LateUpdate"}));
}

TEST_F(SceneManagerTest, ApplicationEventsReachActiveEnabledComponentsInHierarchyOrder) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    AddRecorder(root, "r");
    AddRecorder(child, "c");
    AddRecorder(GameObject::Create("Sleeper"), "s", false);
    GameObject* hidden = GameObject::Create("Hidden");
    AddRecorder(hidden, "h");
    // Hidden was active when its recorder was added, so it has been created and will get a Destroy
    // on quit, unlike the template in the instantiate test, which was inactive from the start.
    hidden->SetActive(false);
    Take();

    runtime.EnterBackground();
    runtime.EnterForeground();
    // Going back mirrors going away: blur then pause, resume then focus. Each event reaches the
    // whole tree before the next one begins.
    EXPECT_EQ(Take(), (Events{"Root.r:Blur", "Child.c:Blur", "Root.r:Pause", "Child.c:Pause", "Root.r:Resume",
                              "Child.c:Resume", "Root.r:Focus", "Child.c:Focus"}));

    // Low memory as well, to platform listeners too; a throwing callback is logged and the rest run.
    int listened = 0;
    auto listener = runtime.lowMemory.Subscribe([&] { ++listened; });
    root->GetComponent<Recorder>()->throwOnLowMemory = true;
    runtime.SendLowMemory();
    EXPECT_EQ(Take(), (Events{"Root.r:LowMemory", "Child.c:LowMemory"}));
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(capture.Contains("InvalidOperationException: low memory failed"));

    // Quit: the quit callbacks, then the teardown of every object.
    runtime.Quit();
    // Sleeper and Hidden get no Quit and no Disable because they are already off, but Destroy
    // reaches them, after the tree of Root.
    EXPECT_EQ(Take(), (Events{"Root.r:Quit", "Child.c:Quit", "Root.r:Disable", "Child.c:Disable", "Child.c:Destroy",
                              "Root.r:Destroy", "Sleeper.s:Destroy", "Hidden.h:Destroy"}));
}

TEST_F(SceneManagerTest, TeardownCancelsTheDestroyTokenAndRunsOwnedDisposalsChildrenFirst) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    auto* parentComponent = parent->AddComponent<Recorder>();
    auto* childComponent = child->AddComponent<Recorder>();
    auto token = parentComponent->DestroyToken();
    std::vector<std::string> disposed;
    // Looks at the token when the action runs, not when it is added, so the text proves that the
    // cancel came first. The locals captured by reference are still alive, since the teardown
    // happens inside the Step below.
    parentComponent->AddTeardownAction([&] { disposed.push_back(token.IsCancellationRequested() ? "parent after cancel" : "parent"); });
    childComponent->AddTeardownAction([&] { disposed.push_back("child"); });

    // A component whose object never came alive still disposes what it owns.
    GameObject* inactive = GameObject::Create("Inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Recorder>()->AddTeardownAction([&] { disposed.push_back("never created"); });

    Object::Destroy(parent);
    Object::Destroy(inactive);
    runtime.Step();
    EXPECT_EQ(disposed, (std::vector<std::string>{"child", "parent after cancel", "never created"}));
}

}  // namespace quorvex::tests::SceneManagerTest

namespace quorvex::tests::SceneManagerTest {

// The frame's update passes keep their list of components between frames: after every kind of
// change to the scene the updates still come in the order a walk of the scene gives, and a class
// without an update of its own is left out without changing that order.
TEST_F(SceneManagerTest, UpdatesFollowTheSceneWalkAfterEveryChange) {
    struct Quiet : Component {};
    // What a walk of the scene would update now: active objects in pre-order, enabled recorders.
    auto walk = [] {
        Events order;
        std::vector<GameObject*> stack;
        // Roots go on the stack in reverse so that the first one is popped first; the children
        // below do the same.
        auto roots = SceneManager::Current().GetRootObjects();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            // Skipping an inactive object drops its whole subtree too, as its children are never
            // pushed.
            if (!at->activeInHierarchy()) continue;
            for (int i = 0; i < at->componentCount(); ++i)
                if (auto* recorder = dynamic_cast<Recorder*>(at->GetComponentAt(i)); recorder && recorder->enabled())
                    order.push_back(recorder->Who() + "Update");
            for (int i = at->childCount(); i-- > 0;) stack.push_back(at->GetChild(i));
        }
        return order;
    };
    auto updates = [&] {
        runtime.Step();
        Events got;
        // The colon in the suffix matters: "A.r:LateUpdate" also ends in "Update", but not in
        // ":Update".
        for (auto& e : Take())
            if (e.ends_with(":Update")) got.push_back(e);
        return got;
    };
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    c->transform()->SetParent(a->transform());
    for (GameObject* at : {a, b, c}) {
        at->AddComponent<Quiet>();
        AddRecorder(at, "r");
    }
    runtime.Step();
    Take();

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    GameObject* copy = nullptr;
    // The changes build on one another and must keep their order. B ends up under C and C under A,
    // so deactivating C leaves A.r alone in the walk, and after the last change D is the single
    // root, over A, C and B.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a parent changed", [&] { b->transform()->SetParent(c->transform()); }},
        {"a sibling moved", [&] { a->transform()->SetSiblingIndex(5); }},
        {"an object deactivated", [&] { c->SetActive(false); }},
        {"an object activated", [&] { c->SetActive(true); }},
        {"a component added", [&] { AddRecorder(b, "s"); }},
        {"a component disabled", [&] { b->GetComponent<Recorder>()->SetEnabled(false); }},
        {"a component destroyed", [&] { Object::DestroyNow(b->GetComponent<Recorder>()); }},
        {"a copy made under a parent", [&] { copy = Instantiate(c, a->transform(), false); }},
        {"an object created", [&] { AddRecorder(GameObject::Create("D"), "r"); }},
        {"an object destroyed", [&] { Object::DestroyNow(copy); }},
        {"a root moved under an object", [&] { a->transform()->SetParent(GameObject::FindByName("D")->transform()); }},
    };
    for (const auto& change : changes) {
        change.make();
        // A new component starts in the next frame; from then on it updates in walk order.
        updates();
        // Neither call changes the scene, so it does not matter which argument is evaluated first.
        EXPECT_EQ(updates(), walk()) << change.what;
    }
}

// Classes with only one of the two updates, both or neither, side by side: each pass calls the
// ones that have its update, in walk order, frame after frame, also once a class turned out to
// have none of the other kind.
TEST_F(SceneManagerTest, EachUpdatePassCallsOnlyTheClassesWithItsUpdate) {
    // Writes the object's name without a label, so its lines differ from a recorder's: "A:Update"
    // against "C.r:Update".
    struct OnlyUpdate : Component {
        void OnUpdate() override { events.push_back(gameObject()->name + ":Update"); }
    };
    struct OnlyLate : Component {
        void OnLateUpdate() override { events.push_back(gameObject()->name + ":LateUpdate"); }
    };
    struct Neither : Component {};
    GameObject* a = GameObject::Create("A");
    a->AddComponent<OnlyUpdate>();
    a->AddComponent<Neither>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<OnlyLate>();
    GameObject* c = GameObject::Create("C");
    AddRecorder(c, "r");
    // Holds both kinds as separate components, so D has to appear once in each pass.
    GameObject* d = GameObject::Create("D");
    d->AddComponent<Neither>();
    d->AddComponent<OnlyUpdate>();
    d->AddComponent<OnlyLate>();
    // Takes the creation and start lines of C out of the way, so the three frames below can share
    // one expectation.
    runtime.Step();
    Take();
    for (int frame = 0; frame < 3; ++frame) {
        runtime.Step();
        EXPECT_EQ(Take(),
                  (Events{"A:Update", "C.r:Update", "D:Update", "B:LateUpdate", "C.r:LateUpdate", "D:LateUpdate"}))
            << "frame " << frame;
    }
}

}  // namespace quorvex::tests::SceneManagerTest
