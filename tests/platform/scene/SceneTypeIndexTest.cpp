/*
 * Holds SceneTypeIndex to the answer a walk of the scene gives, in order as well as content. The
 * main test builds one scene and puts it through a table of changes, each on top of the last;
 * after each it compares the index's owner names with a written list and its pointers with those
 * of GameObject::FindAllActive. Two shorter tests cover what must stay out of the index, a
 * detached template or an earlier Runtime's objects, and a callback that changes the scene while
 * the index is being read.
 */
#include "platform/scene/SceneTypeIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace quorvex::tests::SceneTypeIndexTest {

namespace {

struct IndexedKind : Component {};
struct IndexedSubKind : IndexedKind {};
// Derives from Component directly, so a search for IndexedKind must pass it by, while
// IndexedSubKind is found through its base.
struct IndexedOther : Component {};
// Adds a second one of the kind from its creation callback: it must come after this one.
struct IndexedSpawner : IndexedKind {
    // Runs while the outer AddComponent is still under way. Both components sit on one object, so
    // the names read "S", "S" in either order; it is the pointer comparison with the walk that
    // shows which came first.
    void OnCreate() override { gameObject()->AddComponent<IndexedSubKind>(); }
};

using IndexedList = std::vector<const IndexedKind*>;

IndexedList FromIndex() {
    IndexedList found;
    SceneTypeIndex::ForEachActive<IndexedKind>([&found](IndexedKind* kind) { found.push_back(kind); });
    return found;
}

IndexedList FromWalk() {
    const auto walked = GameObject::FindAllActive<IndexedKind>();
    return {walked.begin(), walked.end()};
}

// An object with two matching components gives its name twice, which is how the expected lists
// count them.
std::vector<std::string> OwnerNames(const IndexedList& list) {
    std::vector<std::string> names;
    for (const IndexedKind* kind : list) names.push_back(kind->gameObject()->name);
    return names;
}

}  // namespace

TEST(SceneTypeIndex, FindsWhatAWalkOfTheSceneFindsThroughEveryChange) {
    Runtime runtime;
    auto* a = GameObject::Create("A");
    a->AddComponent<IndexedKind>();
    a->AddComponent<IndexedOther>();
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    // C hangs under B, so in scene order it follows B and comes before Keeper. A component added
    // to B later must therefore land ahead of C's older one.
    c->transform()->SetParent(b->transform(), false);
    c->AddComponent<IndexedSubKind>();
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<IndexedKind>();
    SceneManager::Current().MarkPersistent(keeper);
    // Declared outside the table because the last step fills it by reference and the checks run
    // after that step's lambda has returned.
    std::shared_ptr<GameObject> loaded;

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The steps build on each other and can't be reordered or run alone. For example, copying B
    // also copies its child, which keeps the name C, so the list ends in "B2", "C"; when the
    // original C goes at the end of the frame, that last "C" stays.
    const Step steps[] = {
        {"made before the index: one walk fills it", [] {}, {"A", "C", "Keeper"}},
        {"added to an earlier object: in its object's place", [&] { b->AddComponent<IndexedKind>(); }, {"A", "B", "C", "Keeper"}},
        {"a second on one object: after the first", [&] { a->AddComponent<IndexedSubKind>(); }, {"A", "A", "B", "C", "Keeper"}},
        {"disabled: still found", [&] { b->GetComponent<IndexedKind>()->SetEnabled(false); }, {"A", "A", "B", "C", "Keeper"}},
        {"parent deactivated", [&] { b->SetActive(false); }, {"A", "A", "Keeper"}},
        {"parent activated", [&] { b->SetActive(true); }, {"A", "A", "B", "C", "Keeper"}},
        {"one added from another's creation: after it",
         [&] { GameObject::Create("S")->AddComponent<IndexedSpawner>(); },
         {"A", "A", "B", "C", "Keeper", "S", "S"}},
        {"copied: the copy comes after", [&] { Instantiate(b)->name = "B2"; }, {"A", "A", "B", "C", "Keeper", "S", "S", "B2", "C"}},
        {"destroyed: found until the end of the frame", [&] { Object::Destroy(c); }, {"A", "A", "B", "C", "Keeper", "S", "S", "B2", "C"}},
        {"end of the frame", [&] { runtime.Step(); }, {"A", "A", "B", "Keeper", "S", "S", "B2", "C"}},
        {"component torn down at once", [&] { Object::DestroyNow(a->GetComponent<IndexedKind>()); }, {"A", "B", "Keeper", "S", "S", "B2", "C"}},
        {"other kinds torn down: nothing changes", [&] { Object::DestroyNow(a->GetComponent<IndexedOther>()); }, {"A", "B", "Keeper", "S", "S", "B2", "C"}},
        {"scene unloaded", [] { SceneManager::Current().DestroyNonPersistentRoots(); }, {"Keeper"}},
        {"scene loaded",
         [&] {
             // Both objects get their components while detached, so the index has to pick them up
             // when AddRoots brings the tree in, the inner one through its parent.
             loaded = GameObject::CreateDetached("Loaded");
             loaded->AddComponent<IndexedKind>();
             auto inner = GameObject::CreateDetached("Inner");
             inner->AddComponent<IndexedSubKind>();
             inner->transform()->SetParent(loaded->transform(), false);
             SceneManager::Current().AddRoots({loaded});
         },
         {"Keeper", "Loaded", "Inner"}},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(OwnerNames(FromIndex()), step.expected) << step.what;
        EXPECT_EQ(FromIndex(), FromWalk()) << step.what;
        const IndexedList walked = FromWalk();
        // The null case mirrors FirstActive's own answer for an empty scene and keeps front() off
        // an empty vector.
        EXPECT_EQ(SceneTypeIndex::FirstActive<IndexedKind>(), walked.empty() ? nullptr : walked.front()) << step.what;
    }
}

TEST(SceneTypeIndex, ATemplateIsNotFoundAndEachRuntimeHasItsOwn) {
    // Outlives the first Runtime on purpose: the second one starts while an object with an
    // IndexedKind still exists, and must not find it.
    std::shared_ptr<GameObject> original;
    {
        Runtime runtime;
        // Asking before anything exists means the copy made below has to enter an index that has
        // already been read.
        EXPECT_EQ(SceneTypeIndex::FirstActive<IndexedKind>(), nullptr);
        original = GameObject::CreateDetached("Template");
        original->AddComponent<IndexedKind>();
        EXPECT_EQ(SceneTypeIndex::FirstActive<IndexedKind>(), nullptr) << "a template is not in the scene";
        GameObject* copy = Instantiate(original.get());
        EXPECT_EQ(SceneTypeIndex::FirstActive<IndexedKind>(), copy->GetComponent<IndexedKind>());
    }
    Runtime next;
    EXPECT_EQ(SceneTypeIndex::FirstActive<IndexedKind>(), nullptr) << "a new runtime starts empty";
}

TEST(SceneTypeIndex, AReaderThatChangesTheSceneIsStopped) {
    Runtime runtime;
    GameObject::Create("A")->AddComponent<IndexedKind>();
    // The second object leaves something to read after the change, so a count of 1 proves the loop
    // stopped early and didn't just run out.
    GameObject::Create("B")->AddComponent<IndexedKind>();
    int calls = 0;
    EXPECT_THROW(SceneTypeIndex::ForEachActive<IndexedKind>([&calls](IndexedKind* kind) {
                     ++calls;
                     kind->gameObject()->AddComponent<IndexedSubKind>();
                 }),
                 InvalidOperationException);
    EXPECT_EQ(calls, 1) << "stopped before reading past the change";
}

}  // namespace quorvex::tests::SceneTypeIndexTest
