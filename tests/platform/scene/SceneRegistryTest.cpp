/*
 * Checks that a per-type list of enabled components matches a walk of the scene, in content and in
 * order. Listed joins the list in OnEnable and leaves it in OnDisable, so activation, destruction
 * and scene loading reach the registry through these callbacks alone. One test applies a chain of
 * changes and compares after each step; the other checks that the list belongs to the runtime.
 */
#include "platform/scene/SceneRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace quorvex::tests::SceneRegistryTest {

namespace {

// Lists itself while enabled, the way cameras and event systems do.
struct Listed : Component {
    // Filled by Join and given up by Leave, so it has to live as long as the component is listed.
    SceneRegistry<Listed>::Membership membership;
    void OnEnable() override { SceneRegistry<Listed>::Join(this, membership); }
    void OnDisable() override { membership.Leave(); }
};

using RegistryNames = std::vector<std::string>;

RegistryNames NamesOf(const std::vector<Listed*>& components) {
    RegistryNames names;
    for (Listed* component : components) {
        // Keeps the order of the list, which the expectations depend on.
        if (component->isActiveAndEnabled()) names.push_back(component->gameObject()->name);
    }
    return names;
}

// What a walk of the scene finds: the registry must always agree with it.
RegistryNames FoundByWalking() {
    RegistryNames names;
    for (Listed* component : GameObject::FindAllActive<Listed>()) {
        // An active object can still carry a disabled component, so the walk needs this second
        // check.
        if (component->enabled()) names.push_back(component->gameObject()->name);
    }
    return names;
}

GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    auto* object = GameObject::Create(name);
    // Parented before the component is added, so OnEnable already runs at the final place in the
    // hierarchy.
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->AddComponent<Listed>();
    return object;
}

Listed* Of(GameObject* object) { return object->GetComponent<Listed>(); }

}  // namespace

TEST(SceneRegistry, AgreesWithAWalkOfTheSceneThroughEveryChange) {
    Runtime runtime;
    // Made from left to right, so b exists when C needs its parent, and the creation order is A,
    // B, C, Keeper.
    GameObject *a = Make("A"), *b = Make("B"), *c = Make("C", b), *keeper = Make("Keeper");
    SceneManager::Current().MarkPersistent(keeper);
    std::shared_ptr<GameObject> loaded;

    struct Step {
        const char* what;
        std::function<void()> change;
        RegistryNames expected;
    };
    // Each step starts from the scene the previous one left. Copying B also copies its child, but
    // just the copied root is renamed, hence "B2", "C" at the end; once the first C is destroyed,
    // the remaining "C" is the copy's.
    const Step steps[] = {
        {"made", [] {}, {"A", "B", "C", "Keeper"}},
        {"component disabled", [&] { Of(a)->SetEnabled(false); }, {"B", "C", "Keeper"}},
        {"re-enabled: back at its creation place, not last", [&] { Of(a)->SetEnabled(true); }, {"A", "B", "C", "Keeper"}},
        {"parent deactivated", [&] { b->SetActive(false); }, {"A", "Keeper"}},
        {"parent activated", [&] { b->SetActive(true); }, {"A", "B", "C", "Keeper"}},
        {"copied: the copy comes after", [&] { Instantiate(b)->name = "B2"; }, {"A", "B", "C", "Keeper", "B2", "C"}},
        {"destroyed: live until the end of the frame", [&] { Object::Destroy(c); }, {"A", "B", "C", "Keeper", "B2", "C"}},
        {"end of the frame", [&] { runtime.Step(); }, {"A", "B", "Keeper", "B2", "C"}},
        {"component destroyed at once", [&] { Object::DestroyNow(Of(a)); }, {"B", "Keeper", "B2", "C"}},
        {"scene unloaded", [] { SceneManager::Current().DestroyNonPersistentRoots(); }, {"Keeper"}},
        {"scene loaded",
         [&] {
             // The component gets no callbacks while detached and joins when the root is added, so
             // it comes last.
             loaded = GameObject::CreateDetached("Loaded");
             loaded->AddComponent<Listed>();
             SceneManager::Current().AddRoots({loaded});
         },
         {"Keeper", "Loaded"}},
    };
    for (const auto& step : steps) {
        step.change();
        // The literal list pins the order; the walk below must then agree with it.
        EXPECT_EQ(NamesOf(SceneRegistry<Listed>::Members()), step.expected) << step.what;
        EXPECT_EQ(NamesOf(SceneRegistry<Listed>::Members()), FoundByWalking()) << step.what;
    }
}

TEST(SceneRegistry, ADetachedTemplateIsNotListedAndTheRuntimeTakesItsListAlong) {
    // Declared outside the block so that the template outlives the first runtime.
    std::shared_ptr<GameObject> original;
    {
        Runtime runtime;
        original = GameObject::CreateDetached("Template");
        original->AddComponent<Listed>();
        EXPECT_TRUE(SceneRegistry<Listed>::Members().empty()) << "a template gets no callbacks";
        Instantiate(original.get());
        // Counts the copy alone, as the template is still unlisted.
        EXPECT_EQ(SceneRegistry<Listed>::Members().size(), 1u);
    }
    EXPECT_TRUE(SceneRegistry<Listed>::Members().empty()) << "no runtime, no list";
    Runtime next;
    EXPECT_TRUE(SceneRegistry<Listed>::Members().empty()) << "a new runtime starts empty";
}

}  // namespace quorvex::tests::SceneRegistryTest
