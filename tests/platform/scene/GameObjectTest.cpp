/*
 * Covers the object tree: copying, searching, ordering children, and keeping roots when a scene is
 * cleared. The fixture provides a runtime and a log capture, so the tests can create objects
 * freely and read the messages they cause. Two small components serve as probes: one marks objects
 * that a search should find, the other holds references for a copy to redirect. Most results are
 * compared as lists of names, which show the order as well as the members.
 */
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace quorvex::tests::GameObjectTest {

namespace {

// Describes no fields, yet the copy test expects its note to come through.
struct Marker : Component {
    std::string note;
};

// Holds references that Instantiate must remap when they point inside the copied object.
struct Linker : Component {
    ObjectRef<GameObject> inside;
    ObjectRef<Marker> insideMarker;
    // Mixes targets in the copy test: the first element lies inside the copied object and the
    // second outside, so elements have to be remapped one by one.
    std::vector<ObjectRef<Transform>> transforms;
    ObjectRef<GameObject> outside;
    // Names each reference with its member pointer, including the one to an outside object, which
    // a copy must carry over unchanged.
    static void DescribeFields(Fields<Linker>& fields) {
        fields.Add("inside", &Linker::inside)
            .Add("insideMarker", &Linker::insideMarker)
            .Add("transforms", &Linker::transforms)
            .Add("outside", &Linker::outside);
    }
};
PLATFORM_REGISTER_TYPE(Linker)

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    // Attaches the new object as the last child, so children stand in the order of the calls until
    // a test moves them.
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Keeps the order of the search result, so comparing the names checks the visiting order too.
std::vector<std::string> Names(const std::vector<Marker*>& markers) {
    std::vector<std::string> names;
    for (auto* marker : markers) names.push_back(marker->gameObject()->name);
    return names;
}

struct GameObjectTest : ::testing::Test {
    // Declared first, so the runtime exists before a test body creates objects, and is destroyed
    // last.
    Runtime runtime;
    LogCapture capture;
};

}  // namespace

TEST_F(GameObjectTest, InstantiateNamesTheCopyAndRemapsReferencesInsideIt) {
    GameObject* outsider = GameObject::Create("Outsider");
    GameObject* original = GameObject::Create("Screen");
    GameObject* button = Child(original, "Button");
    auto* marker = button->AddComponent<Marker>();
    marker->note = "kept";
    auto* linker = original->AddComponent<Linker>();
    linker->inside = button;
    linker->insideMarker = marker;
    linker->transforms = {button->transform(), outsider->transform()};
    linker->outside = outsider;
    original->SetLayer(5);
    original->tag = "Menu";

    GameObject* parent = GameObject::Create("Root");
    // Passing a component copies the whole object it sits on, children included, and returns the
    // matching component of the copy.
    auto* copyLinker = Instantiate(linker, parent->transform());
    GameObject* copy = copyLinker->gameObject();

    // The suffix goes to the copied root alone; its child keeps the plain name Button.
    EXPECT_EQ(copy->name, "Screen(Clone)");
    EXPECT_EQ(copy->GetChild(0)->name, "Button");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag, "Menu");
    EXPECT_EQ(copyLinker->inside.Get(), copy->GetChild(0));
    EXPECT_EQ(copyLinker->insideMarker.Get(), copy->GetChild(0)->GetComponent<Marker>());
    EXPECT_EQ(copyLinker->insideMarker->note, "kept");
    ASSERT_EQ(copyLinker->transforms.size(), 2u);
    EXPECT_EQ(copyLinker->transforms[0].Get(), copy->GetChild(0)->transform());
    // The outsider is not part of the copy, so this reference must still lead to the original
    // target.
    EXPECT_EQ(copyLinker->transforms[1].Get(), outsider->transform());
    EXPECT_EQ(copyLinker->outside.Get(), outsider);
    // The original keeps its own references.
    EXPECT_EQ(linker->inside.Get(), button);
}

TEST_F(GameObjectTest, SearchesVisitTheObjectThenItsDescendantsInPreOrder) {
    //  Root
    //    A          (inactive)
    //      A1
    //    B
    //      B1
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    GameObject* a1 = Child(a, "A1");
    GameObject* b = Child(root, "B");
    GameObject* b1 = Child(b, "B1");
    for (GameObject* object : {root, a, a1, b, b1}) object->AddComponent<Marker>();
    // Switches off A alone, but A1 below it then counts as inactive as well and drops out of the
    // default searches.
    a->SetActive(false);

    EXPECT_EQ(Names(root->FindAllInChildren<Marker>(true)), (std::vector<std::string>{"Root", "A", "A1", "B", "B1"}));
    EXPECT_EQ(Names(root->FindAllInChildren<Marker>()), (std::vector<std::string>{"Root", "B", "B1"}));
    // A search begins at the object itself, and A is inactive, so without the flag nothing is
    // found.
    EXPECT_EQ(a->FindInChildren<Marker>(), nullptr);
    EXPECT_EQ(a->FindInChildren<Marker>(true)->gameObject(), a);
    EXPECT_EQ(a1->FindInParent<Marker>(true)->gameObject(), a1);
    // No ancestor carries this component, so the upward search runs out at the root and gives
    // null.
    EXPECT_EQ(b1->FindInParent<Linker>(), nullptr);
    EXPECT_EQ(b1->FindInParent<Transform>(), b1->transform());
    EXPECT_EQ(GameObject::FindByName("A1"), nullptr);
    EXPECT_EQ(GameObject::FindByName("B1"), b1);
    // The path is relative to the object asked and leaves out its own name.
    EXPECT_EQ(root->transform()->Find("B/B1"), b1->transform());
}

TEST_F(GameObjectTest, FindAllActiveListsActiveObjectsInCreationOrder) {
    // Despite its name, this object is created first and so has to come first in the result.
    GameObject* late = GameObject::Create("Late");
    GameObject* early = GameObject::Create("Early");
    GameObject* asleep = GameObject::Create("Asleep");
    early->transform()->SetParent(late->transform());
    late->transform()->SetAsLastSibling();
    for (GameObject* object : {late, early, asleep}) object->AddComponent<Marker>();
    asleep->SetActive(false);
    EXPECT_EQ(Names(GameObject::FindAllActive<Marker>()), (std::vector<std::string>{"Late", "Early"}));
}

TEST_F(GameObjectTest, SiblingIndexGetsAndSetsTheOrderOfChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = Child(parent, "A");
    GameObject* b = Child(parent, "B");
    GameObject* c = Child(parent, "C");
    // The order goes from A, B, C to C, A, B. Moving A to index 1 leaves it where it is, and index
    // 99 is brought down to the last place, 2, where B already stands.
    c->transform()->SetAsFirstSibling();
    a->transform()->SetSiblingIndex(1);
    b->transform()->SetSiblingIndex(99);
    std::vector<std::string> order;
    for (int i = 0; i < parent->childCount(); ++i) order.push_back(parent->GetChild(i)->name);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
    // Reading is stricter than setting: with three children, index 3 is out of range and throws.
    EXPECT_THROW(parent->transform()->GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(GameObjectTest, PersistentRootsSurviveClearingTheSceneAndChildrenCannotBeMarked) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* child = Child(keeper, "Child");
    GameObject* other = GameObject::Create("Other");
    auto& scene = SceneManager::Current();
    scene.MarkPersistent(keeper);
    // A child cannot be marked, so this call just logs a message. The child still reads as
    // persistent at the end because its root is.
    scene.MarkPersistent(child);
    EXPECT_TRUE(capture.Contains("Only a root object"));
    // The object is destroyed in the next call, which leaves the raw pointer dangling; the
    // reference can still be asked and reads as null.
    ObjectRef<GameObject> otherRef = other;
    scene.DestroyNonPersistentRoots();
    EXPECT_TRUE(otherRef.IsNull());
    EXPECT_EQ(scene.GetRootObjects(), std::vector<GameObject*>{keeper});
    EXPECT_TRUE(child->isPersistent());
}

}  // namespace quorvex::tests::GameObjectTest
