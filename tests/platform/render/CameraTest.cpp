#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/render/IVisibilityHandler.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

using namespace platform;

namespace {

std::vector<std::string> seen;

struct Watcher : Component, IVisibilityHandler {
    void OnVisible() override { seen.push_back("visible"); }
    void OnInvisible() override { seen.push_back("invisible"); }
};

struct CameraTest : ::testing::Test {
    Runtime runtime;
    Camera* MakeCamera(const char* name, Vector3 position, float size) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
    void SetUp() override { seen.clear(); }
};

}  // namespace

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    auto* camera = MakeCamera("Main", {10, 0, -10}, 5.0f);
    runtime.device().screenWidth = 1000;
    runtime.device().screenHeight = 2000;
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    struct Case {
        Vector3 world, viewport;
    };
    const Case cases[] = {
        {{10, 0, 0}, {0.5f, 0.5f, 10}},
        {{12.5f, 5, 0}, {1.0f, 1.0f, 10}},
        {{7.5f, -5, 3}, {0.0f, 0.0f, 13}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(camera->WorldToViewportPoint(c.world), c.viewport);
        EXPECT_EQ(camera->ViewportToWorldPoint(c.viewport), c.world);
        const Vector3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_EQ(screen, (Vector3{c.viewport.x * 1000, c.viewport.y * 2000, c.viewport.z}));
        EXPECT_EQ(camera->ScreenToWorldPoint(screen), c.world);
    }
    auto target = std::make_shared<RenderTexture>("Shot", 200, 100);
    camera->targetTexture = target.get();
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    auto* perspective = MakeCamera("Perspective", {0, 0, -10}, 0);
    perspective->orthographic = false;
    perspective->fieldOfView = 90.0f;
    perspective->SetAspect(1.0f);
    EXPECT_EQ(perspective->WorldToViewportPoint({10, 10, 10}), (Vector3{0.75f, 0.75f, 20}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    auto* ui = MakeCamera("UI", {}, 5);
    ui->depth = 1;
    auto* main = MakeCamera("Gameplay", {}, 5);
    main->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), main);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, ui}));
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, VisibilityChangesWhenTheFirstCameraSeesItAndTheLastStops) {
    auto sprite = std::make_shared<Sprite>("enemy", Rect{0, 0, 100, 100});
    auto* gameplay = MakeCamera("Gameplay", {0, 0, -10}, 5.0f);
    auto* ui = MakeCamera("UI", {100, 0, -10}, 5.0f);
    auto* enemy = GameObject::Create("Enemy");
    enemy->AddComponent<Watcher>();
    auto* renderer = enemy->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite.get();

    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible"}));
    enemy->transform()->SetPosition({99, 0, 0});
    runtime.Step();
    EXPECT_EQ(seen.size(), 1u) << "the other camera sees it now: no change";
    ui->cullingMask = ~(1 << 5);
    enemy->SetLayer(5);
    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible"})) << "its layer is masked out";
    EXPECT_FALSE(renderer->isVisible());
    enemy->transform()->SetPosition({0, 5.4f, 0});
    runtime.Step();
    EXPECT_TRUE(renderer->isVisible()) << "the bounds' lower half reaches into the view";
    renderer->SetEnabled(false);
    EXPECT_EQ(seen.back(), "invisible");
    (void)gameplay;
}

TEST_F(CameraTest, RendererMaterialIsItsOwnCopyOfTheSharedOne) {
    auto shared = std::make_shared<Material>("HealthBar");
    shared->SetFloat("_HealAmount", 1.0f);
    auto* renderer = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
    renderer->SetSharedMaterial(shared.get());
    Material* own = renderer->material();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(own->name, "HealthBar (Instance)");
    own->SetFloat(Material::PropertyId("_DamageAmount"), 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_DamageAmount"), 0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_HealAmount"), 1.0f);
    EXPECT_FALSE(shared->HasProperty("_DamageAmount"));
    EXPECT_EQ(renderer->material(), own);
    EXPECT_EQ(renderer->sharedMaterial(), own);
}
