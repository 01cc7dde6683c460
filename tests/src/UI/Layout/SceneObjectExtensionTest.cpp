/*
 * The checks measure how far three helpers reach in a small hierarchy: hide flags and layers
 * travel from an object down through its descendants, while component flags stop at the object
 * they are applied to. The three-level chain tells real recursion from a single pass over the
 * children, and a separate root object shows that nothing spreads outside.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/HideFlags.h"
#include "platform/ui/Image.h"
#include "UI/Layout/SceneObjectExtension.h"

using namespace quorvex;
namespace quorvex::tests::SceneObjectExtensionTest {

using platform::GameObject;
using platform::HideFlags;

namespace {

// Badge → Icon → Glow, beside an untouched sibling.
struct SceneObjectExtensionTest : ::testing::Test {
    platform::Runtime runtime;
    GameObject* badge = GameObject::Create("Badge", platform::TransformKind::Rect);
    // Field order matters here: badge has to be initialised before icon, and icon before glow,
    // because each one is handed on as a parent.
    GameObject* icon = Child("Icon", badge);
    GameObject* glow = Child("Glow", icon);
    GameObject* sibling = GameObject::Create("Sibling");

    static GameObject* Child(const char* name, GameObject* parent) {
        auto* child = GameObject::Create(name, platform::TransformKind::Rect);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
};

}  // namespace

TEST_F(SceneObjectExtensionTest, FlagsAndLayersReachEveryDescendant) {
    SceneObjectExtension::ApplyHideFlags(badge);
    // Layer 5 differs from the 0 expected of the sibling, so an object that was missed shows up.
    SceneObjectExtension::ApplyLayerRecursive(badge, 5);
    for (GameObject* object : {badge, icon, glow}) {
        EXPECT_EQ(platform::GetHideFlags(*object), HideFlags::HideAndDontSave) << object->name;
        EXPECT_EQ(object->layer(), 5) << object->name;
    }
    EXPECT_EQ(platform::GetHideFlags(*sibling), HideFlags::None);
    EXPECT_EQ(sibling->layer(), 0);
}

TEST_F(SceneObjectExtensionTest, ComponentsLeaveTheInspectorButTheTransformStays) {
    auto* image = badge->AddComponent<platform::Image>();
    auto* childImage = icon->AddComponent<platform::Image>();
    SceneObjectExtension::ApplyComponentHideFlags(badge);
    EXPECT_EQ(platform::GetHideFlags(*image), HideFlags::HideInInspector);
    // The transform is a component of the same object too, but it is left out and keeps its flags.
    EXPECT_EQ(platform::GetHideFlags(*badge->transform()), HideFlags::None);
    EXPECT_EQ(platform::GetHideFlags(*badge), HideFlags::None) << "the object itself keeps its flags";
    EXPECT_EQ(platform::GetHideFlags(*childImage), HideFlags::None) << "only the object's own components";
}

}  // namespace quorvex::tests::SceneObjectExtensionTest
