/*
 * Tests the interface root service against the UIRoot object loaded from the repository content.
 * Building a service clones that template into the scene, and the tests then compare what its
 * getters and request handlers return with the clone's named children. They also follow the life
 * of the clone: switching parts of it on and off, destroying it through Dispose, and what remains
 * when there was no template or the clone is already gone. Captured log lines confirm the warning
 * paths.
 */
#include "UI/UIRootService.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/Exceptions.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::UIRootServiceTest {

using RootType = UIRootRequest::RootType;

namespace {

struct UIRootFixture : ::testing::Test {
    platform::Runtime runtime;
    // Captures log lines for the whole test; tests clear it before a part that expects silence or
    // a new message.
    GameLoggerCapture log;
    platform::ObjectRef<UIRootController> rootTemplate;

    void SetUp() override {
        // The content folder must be set before the load below. The assertions then stop a test
        // before its body runs if the template or its controller cannot be found.
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto root = platform::BuiltinAssets::Load<platform::GameObject>("UI/UIRoot");
        ASSERT_FALSE(root.IsNull());
        rootTemplate = root->GetComponent<UIRootController>();
        ASSERT_FALSE(rootTemplate.IsNull());
    }
    // Turns an empty reference into "none", so a failed lookup shows up as a readable name
    // mismatch instead of a null access.
    static std::string NameOf(const platform::ObjectRef<platform::Transform>& transform) {
        return transform ? transform->gameObject()->name : "none";
    }
};

}  // namespace

TEST_F(UIRootFixture, ClonesTheRootTemplateOnceUnderItsOwnNameAndAnswersEveryRoot) {
    UIRootService service(rootTemplate);
    auto* root = platform::GameObject::FindByName("UIRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isPersistent());
    // The clone takes the template's own name, so code that looks up "UIRoot" finds it without a
    // suffix.
    EXPECT_EQ(platform::GameObject::FindByName("UIRoot(Clone)"), nullptr);
    EXPECT_EQ(service.GetRootTransform()->gameObject()->parent(), root);

    // The names are those of the objects in the shipped UIRoot, so renaming one there breaks this
    // table. The Camera kind means MainCanvas here, not the camera object, which has its own
    // request.
    const std::pair<RootType, const char*> roots[] = {
        {RootType::Overlay, "OverlayCanvas"},      {RootType::Camera, "MainCanvas"},
        {RootType::Background, "BackgroundCanvas"}, {RootType::StoreVisuals, "StoreVisuals"},
        {RootType::CharacterVisuals, "CharacterVisuals"}, {RootType::MetaVisuals, "MetaVisuals"},
        {RootType::EvolveVisuals, "EvolveVisuals"}, {RootType::TrialsVisuals, "TrialsVisuals"},
        {RootType::ScreenSpaceRoot, "ScreenSpaceCanvas"},
    };
    for (const auto& [type, name] : roots) {
        // The number of the kind is printed on failure, because the loop would otherwise not tell
        // which entry was wrong.
        EXPECT_EQ(NameOf(service.Invoke(UIRootRequest{type}).rootTransform), name) << static_cast<int>(type);
    }
    EXPECT_EQ(service.GetOverlayRootTransform()->gameObject()->name, "OverlayCanvas");
    EXPECT_EQ(service.GetScreenSpaceRootTransform()->gameObject()->name, "ScreenSpaceCanvas");
    EXPECT_EQ(service.Invoke(GetResourceHudRootRequest{}).resourceHudRoot->gameObject()->name, "ResourceHudRoot");
    EXPECT_EQ(service.Invoke(GetBottomHudRootRequest{}).bottomHudRoot->gameObject()->name, "BottomHudRoot");
    ASSERT_NE(service.GetUICamera(), nullptr);
    EXPECT_EQ(service.Invoke(UICameraRequest{}).camera.Get(), service.GetUICamera());
    EXPECT_EQ(service.GetUICamera()->gameObject()->parent(), root);
    ASSERT_NE(service.GetEventSystem(), nullptr);
    EXPECT_EQ(service.GetEventSystem()->gameObject()->parent(), root);
}

TEST_F(UIRootFixture, ARootTypeOutsideTheTableRaisesOutOfRange) {
    UIRootService service(rootTemplate);
    // The table in the test above has nine kinds; 9 and -1 try a value on either side of the valid
    // ones.
    for (int32_t value : {9, -1}) {
        try {
            service.Invoke(UIRootRequest{static_cast<RootType>(value)});
            FAIL() << value;
        } catch (const platform::ArgumentOutOfRangeException& error) {
            // The exception carries the whole message in its parameter name, for example "No root
            // for type 9", so that is where the text is compared.
            EXPECT_EQ(error.ParamName(), "No root for type " + std::to_string(value));
        }
    }
}

TEST_F(UIRootFixture, SetActiveSwitchesTheMainRootTheOverlayAndTheCameraTogether) {
    UIRootService service(rootTemplate);
    EXPECT_TRUE(service.GetActive());
    service.SetActive(false);
    EXPECT_FALSE(service.GetActive());
    EXPECT_FALSE(service.GetRootTransform()->gameObject()->activeSelf());
    EXPECT_FALSE(service.GetOverlayRootTransform()->gameObject()->activeSelf());
    EXPECT_FALSE(service.GetUICamera()->gameObject()->activeSelf());
    // The screen-space canvas is not part of the switch and stays active while the rest is off.
    EXPECT_TRUE(service.GetScreenSpaceRootTransform()->gameObject()->activeSelf());
    service.SetActive(true);
    EXPECT_TRUE(service.GetActive());
    EXPECT_TRUE(service.GetUICamera()->gameObject()->activeSelf());
}

TEST_F(UIRootFixture, WithoutATemplateEverythingIsNoneAfterAWarning) {
    UIRootService service(nullptr);
    EXPECT_TRUE(log.Contains("[UIRootService] Created UI root service with null controller"));
    EXPECT_FALSE(service.GetActive());
    // Without a root there is nothing to switch, so the call must do no harm and GetActive must go
    // on answering false.
    service.SetActive(true);
    EXPECT_FALSE(service.GetActive());
    EXPECT_EQ(service.GetRootTransform(), nullptr);
    EXPECT_EQ(service.GetEventSystem(), nullptr);
    EXPECT_TRUE(service.Invoke(UIRootRequest{RootType::Camera}).rootTransform.IsNull());
    EXPECT_TRUE(service.Invoke(UICameraRequest{}).camera.IsNull());
    EXPECT_TRUE(service.Invoke(GetBottomHudRootRequest{}).bottomHudRoot.IsNull());
    // Drops the warning from the constructor, so that the empty log below speaks for Dispose
    // alone.
    log.Clear();
    service.Dispose();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIRootFixture, DisposeDestroysTheRootItMadeOrWarnsWhenItIsGone) {
    {
        UIRootService service(rootTemplate);
        // Taken before Dispose. The reference turns null once the object is destroyed, which is
        // how the test sees the destruction without touching a dead object.
        platform::ObjectRef<platform::GameObject> root(platform::GameObject::FindByName("UIRoot"));
        service.Dispose();
        EXPECT_TRUE(log.Contains("[UIRootService] Disposing UIRootController"));
        // The root is checked only after a step, which gives a deferred destruction time to
        // happen.
        runtime.Step();
        EXPECT_TRUE(root.IsNull());
        log.Clear();
        // A second Dispose must do nothing and log nothing, not even the warning for a missing
        // root.
        service.Dispose();
        EXPECT_TRUE(log.Lines().empty());
    }
    log.Clear();
    // The first root is gone by now, so the lookup by name on the next line can only find the
    // clone made by this service.
    UIRootService service(rootTemplate);
    platform::Object::DestroyNow(platform::GameObject::FindByName("UIRoot"));
    // The root was destroyed behind the service's back, so Dispose has to detect the empty
    // reference and warn instead of destroying it again.
    service.Dispose();
    EXPECT_TRUE(log.Contains("[UIRootService] Will not dispose UIRootController because object reference is null"));
    EXPECT_EQ(service.GetRootTransform(), nullptr);
}

TEST_F(UIRootFixture, TheRootScopeRegistrationAnswersTheInterfaceAndTheFourRequests) {
    auto scope = platform::Container::Build(
        [&](platform::ContainerBuilder& builder) { RegisterUIRootService(builder, rootTemplate); });
    using Roots = platform::IRequestHandler<UIRootRequest, UIRootResponse>;
    using Cameras = platform::IRequestHandler<UICameraRequest, UICameraResponse>;
    using ResourceHuds = platform::IRequestHandler<GetResourceHudRootRequest, GetResourceHudRootResponse>;
    using BottomHuds = platform::IRequestHandler<GetBottomHudRootRequest, GetBottomHudRootResponse>;
    auto service = scope->Resolve<IUIRootService>();
    // Both types must lead to one instance. A second service would clone a second root into the
    // scene.
    EXPECT_EQ(scope->Resolve<UIRootService>(), service);
    EXPECT_EQ(scope->Resolve<Roots>()->Invoke(UIRootRequest{RootType::Camera}).rootTransform.Get(),
              service->GetRootTransform());
    EXPECT_EQ(scope->Resolve<Cameras>()->Invoke({}).camera.Get(), service->GetUICamera());
    EXPECT_FALSE(scope->Resolve<ResourceHuds>()->Invoke({}).resourceHudRoot.IsNull());
    EXPECT_FALSE(scope->Resolve<BottomHuds>()->Invoke({}).bottomHudRoot.IsNull());
    platform::ObjectRef<platform::GameObject> root(platform::GameObject::FindByName("UIRoot"));
    // Disposing the scope has to dispose the service too, since nothing else here asks for the
    // root to be destroyed.
    scope->Dispose();
    runtime.Step();
    EXPECT_TRUE(root.IsNull());
}

}  // namespace quorvex::tests::UIRootServiceTest
