/*
 * Tests cameras and what they do to renderers: coordinate conversion, the choice and order of
 * cameras, visibility callbacks and per-renderer materials. Watcher components append the
 * callbacks they get to the global list seen, and the tests compare it after stepping the runtime,
 * since a moved object or a changed camera shows its effect on visibility in a later step. The
 * fixture supplies the runtime, a shared sprite and helpers that make cameras and watched sprites.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/IVisibilityHandler.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace quorvex::tests::CameraTest {

namespace {

// Global because the watchers are created by type and have no link to the fixture. SetUp clears
// it, or the lines of one test would leak into the next.
std::vector<std::string> seen;

struct Watcher : Component, IVisibilityHandler {
    void OnVisible() override { seen.push_back("visible"); }
    void OnInvisible() override { seen.push_back("invisible"); }
};

// Writes "{object}:visible" and "{object}:invisible", and may act on another renderer as it does.
struct NamedWatcher : Component, IVisibilityHandler {
    // Optional. It runs after the line is logged, so callbacks that it causes are listed behind
    // this one.
    std::function<void()> onVisible;
    void OnVisible() override {
        seen.push_back(gameObject()->name + ":visible");
        if (onVisible) onVisible();
    }
    void OnInvisible() override { seen.push_back(gameObject()->name + ":invisible"); }
};

struct CameraTest : ::testing::Test {
    Runtime runtime;
    // The renderers are given only a raw pointer, so the fixture keeps the owner.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>("enemy", Rect{0, 0, 100, 100});
    SpriteRenderer* MakeSprite(const std::string& name, Vector3 position) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<NamedWatcher>();
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite.get();
        return renderer;
    }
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
    // The size 5 is half the view's height, and the aspect 0.5 makes half the width 2.5. World x
    // 12.5 is 2.5 right of the camera at 10, which is viewport x 1. The viewport's z is the
    // distance from the camera at z -10, so world z 3 gives 13.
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
    // A target texture takes the place of the screen: 200 by 100 gives aspect 2, although the
    // device is still 1000 by 2000.
    camera->targetTexture = target.get();
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);

    auto* perspective = MakeCamera("Perspective", {0, 0, -10}, 0);
    perspective->orthographic = false;
    perspective->fieldOfView = 90.0f;
    perspective->SetAspect(1.0f);
    // With a 90 degree field of view, half the height at distance 20 is 20 * tan(45°) = 20. An
    // offset of 10 is half of that, so the viewport value is 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_EQ(perspective->WorldToViewportPoint({10, 10, 10}), (Vector3{0.75f, 0.75f, 20}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndAllAreByDepth) {
    auto* ui = MakeCamera("UI", {}, 5);
    ui->depth = 1;
    auto* main = MakeCamera("Gameplay", {}, 5);
    main->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), main);
    // UI was created first, yet its depth of 1 sorts it behind the camera left at the default
    // depth.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, ui}));
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    auto* backup = MakeCamera("Backup", {}, 5);
    backup->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), backup);
    main->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), main) << "creation order, not the order enabled";
    // Main and backup have equal depth, so creation order decides between them; switching main off
    // and on did not move it.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, backup, ui}));
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), backup) << "an inactive object's camera is not enabled";
    main->gameObject()->SetActive(true);
    main->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::Main(), backup) << "the tag is read as it is now";
    Object::Destroy(backup->gameObject());
    EXPECT_EQ(Camera::Main(), backup) << "live until the end of the frame";
    runtime.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    // Main is listed although its tag is gone: the tag matters to Camera::Main() but not to
    // allCameras().
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, ui}));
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
    // Out of the gameplay camera's view around x 0 and into that of the UI camera at x 100, so one
    // camera sees it before and after the move.
    enemy->transform()->SetPosition({99, 0, 0});
    runtime.Step();
    EXPECT_EQ(seen.size(), 1u) << "the other camera sees it now: no change";
    // Clears bit 5, so this camera skips layer 5. The gameplay camera keeps its mask and can still
    // see the enemy once it moves back.
    ui->cullingMask = ~(1 << 5);
    enemy->SetLayer(5);
    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"visible", "invisible"})) << "its layer is masked out";
    EXPECT_FALSE(renderer->isVisible());
    // The view's top edge is at y 5. The sprite is one unit high, so at 5.4 it spans 4.9 to 5.9
    // and overlaps the view by 0.1 although its centre is outside.
    enemy->transform()->SetPosition({0, 5.4f, 0});
    runtime.Step();
    EXPECT_TRUE(renderer->isVisible()) << "the bounds' lower half reaches into the view";
    renderer->SetEnabled(false);
    // No step in between: disabling the renderer reports the change at once, unlike the moves
    // above.
    EXPECT_EQ(seen.back(), "invisible");
    (void)gameplay;
}

TEST_F(CameraTest, RendererMaterialIsItsOwnCopyOfTheSharedOne) {
    auto shared = std::make_shared<Material>("HealthBar");
    shared->SetFloat("_HealAmount", 1.0f);
    auto* renderer = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
    renderer->SetSharedMaterial(shared.get());
    // The first call makes the copy, with the properties set on the shared material so far. Later
    // calls return the same copy, and sharedMaterial() then returns it too, so the original is no
    // longer reachable through this renderer.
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

TEST_F(CameraTest, ARendererTurnsInvisibleWhenItsOnlyCameraGoes) {
    struct Case {
        const char* what;
        std::function<void(Camera*, SpriteRenderer*)> take;
    };
    // Four ways to lose the camera. The last one destroys the scene's roots, so the renderer's
    // object is first marked persistent; otherwise it would go together with the camera and there
    // would be nothing left to ask.
    const Case cases[] = {
        {"camera disabled", [](Camera* camera, SpriteRenderer*) { camera->SetEnabled(false); }},
        {"camera's object deactivated", [](Camera* camera, SpriteRenderer*) { camera->gameObject()->SetActive(false); }},
        {"camera destroyed", [](Camera* camera, SpriteRenderer*) { Object::Destroy(camera); }},
        {"camera's scene unloaded",
         [](Camera*, SpriteRenderer* renderer) {
             SceneManager::Current().MarkPersistent(renderer->gameObject());
             SceneManager::Current().DestroyNonPersistentRoots();
         }},
    };
    for (const auto& c : cases) {
        seen.clear();
        auto* camera = MakeCamera("Gameplay", {0, 0, -10}, 5.0f);
        auto* renderer = MakeSprite("Enemy", {});
        // Some cases destroy the camera, so a plain pointer could dangle by the time of the
        // cleanup; the reference yields null instead.
        const ObjectRef<Camera> left = camera;
        runtime.Step();
        ASSERT_TRUE(renderer->isVisible()) << c.what;
        c.take(camera, renderer);
        runtime.Step();
        runtime.Step();  // a destroyed camera goes at the end of the first
        EXPECT_FALSE(renderer->isVisible()) << c.what;
        EXPECT_EQ(seen, (std::vector<std::string>{"Enemy:visible", "Enemy:invisible"})) << c.what;
        Object::DestroyNow(renderer->gameObject());
        // A camera that was only disabled or deactivated still exists and is removed here with its
        // object, so that the next case starts without leftovers.
        if (Camera* live = left.Get()) Object::DestroyNow(live->gameObject());
    }
}

TEST_F(CameraTest, RenderersAreCheckedInTheOrderEnabledAndChangesInThePassWaitForTheNextFrame) {
    MakeCamera("Gameplay", {0, 0, -10}, 5.0f);
    auto* first = MakeSprite("First", {});
    auto* second = MakeSprite("Second", {0.5f, 0, 0});
    auto* late = MakeSprite("Late", {1, 0, 0});
    auto* skipped = MakeSprite("Skipped", {1.5f, 0, 0});
    late->SetEnabled(false);
    // Switching off and on moves First to the end of the order. With Late disabled, the pass
    // starts with Second, Skipped, First. The callback of Second then enables Late, which is left
    // for the next frame, and disables Skipped before its turn, so that one never reports.
    first->SetEnabled(false);
    first->SetEnabled(true);
    second->GetComponent<NamedWatcher>()->onVisible = [&] {
        late->SetEnabled(true);
        skipped->SetEnabled(false);
    };

    runtime.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Second:visible", "First:visible"}))
        << "re-enabled goes last; one enabled in the pass waits, one disabled in it is skipped";
    EXPECT_FALSE(late->isVisible());
    runtime.Step();
    EXPECT_TRUE(late->isVisible());
    EXPECT_EQ(seen.back(), "Late:visible");
    EXPECT_FALSE(skipped->isVisible());
}

}  // namespace quorvex::tests::CameraTest
