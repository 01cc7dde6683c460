#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipelineAsset.h"

using namespace quorvex;
using platform::Camera;
using platform::RenderCommand;
using platform::RenderCommandKind;

namespace {

struct Pipeline : ::testing::Test {
    platform::LogCapture log;
    platform::Runtime runtime;
    QuorvexRenderPipelineAsset asset;
    std::vector<std::shared_ptr<platform::RenderTexture>> textures;

    Camera* MakeCamera(const std::string& name, const char* layer, std::shared_ptr<platform::RenderTexture> target = nullptr) {
        auto* object = platform::GameObject::Create(name);
        object->SetLayer(platform::LayerMask::NameToLayer(layer));
        auto* camera = object->AddComponent<Camera>();
        if (target) {
            camera->targetTexture = target;
            textures.push_back(std::move(target));
        }
        return camera;
    }
    static std::vector<const RenderCommand*> Commands(const platform::ScriptableRenderContext& context, RenderCommandKind kind) {
        std::vector<const RenderCommand*> found;
        for (auto& command : context.executed())
            if (command.kind == kind) found.push_back(&command);
        return found;
    }
    static std::vector<std::string> DrawnCameras(const platform::ScriptableRenderContext& context) {
        std::vector<std::string> cameras;
        for (auto& draw : context.draws()) cameras.push_back(draw.camera);
        return cameras;
    }
    // The size of the frame target, or 0 x 0 when none was made.
    static std::pair<int, int> TargetSize(const platform::ScriptableRenderContext& context) {
        for (auto* command : Commands(context, RenderCommandKind::GetTemporaryRT))
            if (command->propertyId == QuorvexRenderConstants::CORE_FRAMEBUFFER_ID()) return {command->width, command->height};
        return {0, 0};
    }
};

}  // namespace

TEST_F(Pipeline, RenderScalesStayBetweenATenthAndOne) {
    struct Case {
        float written, stored;
    };
    const Case cases[] = {{0.05f, 0.1f}, {1.5f, 1.0f}, {0.5f, 0.5f}, {-3.0f, 0.1f}};
    auto pipeline = asset.CreatePipeline();
    for (const auto& c : cases) {
        pipeline->SetScaleFactor(c.written);
        pipeline->SetLowResScaleFactor(c.written);
        EXPECT_FLOAT_EQ(pipeline->scaleFactor(), c.stored) << c.written;
        EXPECT_FLOAT_EQ(pipeline->lowResScaleFactor(), c.stored) << c.written;
    }
    asset.renderScale = 4.0f;
    EXPECT_FLOAT_EQ(asset.CreatePipeline()->scaleFactor(), 1.0f);
}

TEST_F(Pipeline, DrawsGameplayThenInterfaceIntoOneScaledTargetCopiedOnce) {
    asset.renderScale = 0.5f;
    asset._batchingSettings = {true, true, true};
    auto pipeline = asset.CreatePipeline();
    EXPECT_TRUE(platform::GraphicsSettings::Current().useScriptableRenderPipelineBatching);
    auto* ui = MakeCamera("UI Camera", "UI");
    ui->nearClipPlane = 1.0f;
    ui->farClipPlane = 100.0f;
    MakeCamera("Main Camera", "Default");
    platform::GraphicsSettings::Current().SetRenderPipeline(pipeline);
    runtime.Step();

    const auto& frame = platform::GraphicsSettings::Current().lastFrame();
    EXPECT_EQ(TargetSize(frame), (std::pair<int, int>{540, 1170}));
    auto target = Commands(frame, RenderCommandKind::GetTemporaryRT)[0];
    EXPECT_EQ(target->depthBits, 32);
    EXPECT_TRUE(target->bilinear);
    EXPECT_EQ(target->samples, 1);
    // Opaque then transparent, gameplay camera first, whatever the order of the list.
    EXPECT_EQ(DrawnCameras(frame), (std::vector<std::string>{"Main Camera", "Main Camera", "UI Camera", "UI Camera"}));
    EXPECT_EQ(frame.draws()[0].queueRange, platform::RenderQueueRange::opaque());
    EXPECT_EQ(frame.draws()[0].sorting, platform::SortingCriteria::CommonOpaque);
    EXPECT_EQ(frame.draws()[1].sorting, platform::SortingCriteria::CommonTransparent);
    EXPECT_EQ(frame.draws()[0].passTag, "SRPDefaultUnlit");
    EXPECT_EQ(frame.draws()[0].distanceMetric, platform::DistanceMetric::Orthographic);
    EXPECT_TRUE(frame.draws()[0].enableInstancing);

    auto clears = Commands(frame, RenderCommandKind::ClearRenderTarget);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0]->color.a, 0.0f);
    auto blits = Commands(frame, RenderCommandKind::Blit);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0]->target.kind, platform::RenderTargetIdentifier::Kind::CameraTarget);
    EXPECT_EQ(Commands(frame, RenderCommandKind::ReleaseTemporaryRT).size(), 1u);
    EXPECT_EQ(frame.submits(), 1);

    std::vector<platform::Vector4> screenParams, projectionParams;
    for (auto* global : Commands(frame, RenderCommandKind::SetGlobalVector)) {
        if (global->name == "_ScreenParams") screenParams.push_back(global->vector);
        if (global->name == "_ProjectionParams") projectionParams.push_back(global->vector);
    }
    ASSERT_EQ(screenParams.size(), 1u);
    EXPECT_EQ(screenParams[0], platform::Vector4(540.0f, 1170.0f, 1.0f + 1.0f / 540.0f, 1.0f + 1.0f / 1170.0f));
    ASSERT_EQ(projectionParams.size(), 2u);
    EXPECT_EQ(projectionParams[1], platform::Vector4(1.0f, 1.0f, 100.0f, 0.01f));
}

TEST_F(Pipeline, EveryPacedFrameIsDrawnAtTheLowScale) {
    asset.renderScale = 1.0f;
    asset.lowResRenderScale = 0.25f;
    asset._variableResolutionSettings = {true, EditorVariableFrameBehavior::LowRes, 3};
    MakeCamera("Main Camera", "Default", std::make_shared<platform::RenderTexture>("screen", 800, 400));
    platform::GraphicsSettings::Current().SetRenderPipeline(asset.CreatePipeline());
    std::vector<int> widths;
    for (int i = 0; i < 7; ++i) {
        runtime.Step();
        widths.push_back(TargetSize(platform::GraphicsSettings::Current().lastFrame()).first);
    }
    // Frames 1 to 7.
    EXPECT_EQ(widths, (std::vector<int>{800, 800, 200, 800, 800, 200, 800}));
}

TEST_F(Pipeline, CameraChoiceByLayer) {
    auto texture = [](int w, int h) { return std::make_shared<platform::RenderTexture>("t", w, h); };
    {
        SCOPED_TRACE("interface camera alone sizes the target");
        platform::ScriptableRenderContext context;
        auto* ui = MakeCamera("UI Camera", "UI", texture(800, 600));
        asset.CreatePipeline()->Render(context, {ui});
        EXPECT_EQ(TargetSize(context), (std::pair<int, int>{800, 600}));
        EXPECT_EQ(DrawnCameras(context), (std::vector<std::string>{"UI Camera", "UI Camera"}));
    }
    {
        SCOPED_TRACE("a second gameplay camera is ignored");
        platform::ScriptableRenderContext context;
        auto* first = MakeCamera("First", "Default");
        auto* second = MakeCamera("Second", "Default");
        asset.CreatePipeline()->Render(context, {first, second});
        EXPECT_EQ(DrawnCameras(context), (std::vector<std::string>{"First", "First"}));
        EXPECT_TRUE(log.Contains("Multiple main cameras found, additional cameras ignored"));
    }
    {
        SCOPED_TRACE("offscreen cameras draw into their own texture first");
        platform::ScriptableRenderContext context;
        auto* portrait = MakeCamera("Portrait", "Offscreen", texture(128, 128));
        auto* stray = MakeCamera("Stray", "Offscreen");
        auto* main = MakeCamera("Main", "Default");
        asset.CreatePipeline()->Render(context, {main, stray, portrait});
        EXPECT_EQ(DrawnCameras(context), (std::vector<std::string>{"Portrait", "Portrait", "Main", "Main"}));
        EXPECT_EQ(context.draws()[1].sorting, platform::SortingCriteria::BackToFront);
        EXPECT_EQ(context.cameraSetups(), std::vector<std::string>{"Portrait"});
        EXPECT_TRUE(log.Contains("Camera Stray is on offscreen layer, but rendering to primary framebuffer. It will be ignored"));
        EXPECT_EQ(context.submits(), 2);
    }
    {
        SCOPED_TRACE("a target under one pixel draws nothing");
        platform::ScriptableRenderContext context;
        auto* tiny = MakeCamera("Tiny", "Default", texture(5, 5));
        asset.renderScale = 0.1f;
        asset.CreatePipeline()->Render(context, {tiny});
        EXPECT_TRUE(context.executed().empty());
        EXPECT_EQ(context.submits(), 0);
    }
}

TEST_F(Pipeline, SampleCountFollowsTheAntiAliasingSettingWhenMsaaIsOn) {
    struct Case {
        bool msaa;
        int antiAliasing;
        int samples;
    };
    const Case cases[] = {{true, 4, 4}, {true, 1, 1}, {true, 0, 1}, {false, 8, 1}};
    auto* main = MakeCamera("Main", "Default");
    for (const auto& c : cases) {
        platform::GraphicsSettings::Current().antiAliasing = c.antiAliasing;
        asset.enableMSAA = c.msaa;
        platform::ScriptableRenderContext context;
        asset.CreatePipeline()->Render(context, {main});
        EXPECT_EQ(Commands(context, RenderCommandKind::GetTemporaryRT)[0]->samples, c.samples) << c.antiAliasing;
    }
}

TEST_F(Pipeline, OnePendingScreenshotIsServedPerFrame) {
    auto refused = QuorvexRenderPipeline::RequestGetScreenshot(nullptr);
    EXPECT_TRUE(refused->complete);
    ASSERT_NE(refused->exception, nullptr);
    EXPECT_EQ(refused->exception->Message(), "Invalid screenshot request");

    asset._copyMaterial = std::make_shared<platform::Material>("copy");
    auto pipeline = asset.CreatePipeline();
    auto first = QuorvexRenderPipeline::RequestGetScreenshot(
        std::make_shared<GetScreenshotRequest>(GetScreenshotRequest{std::make_shared<platform::RenderTexture>(), nullptr}));
    auto shot = std::make_shared<platform::RenderTexture>("shot", 64, 64);
    auto second = QuorvexRenderPipeline::RequestGetScreenshot(std::make_shared<GetScreenshotRequest>(GetScreenshotRequest{shot, nullptr}));
    EXPECT_TRUE(first->complete);
    ASSERT_NE(first->exception, nullptr);
    EXPECT_STREQ(first->exception->TypeName(), "OperationCanceledException");
    EXPECT_EQ(first->exception->Message(), "Cancelled by other request");
    EXPECT_FALSE(second->complete);

    // Without a camera to draw, the request waits.
    platform::ScriptableRenderContext empty;
    pipeline->Render(empty, {});
    EXPECT_FALSE(second->complete);

    platform::ScriptableRenderContext context;
    pipeline->Render(context, {MakeCamera("Main", "Default")});
    EXPECT_TRUE(second->complete);
    EXPECT_EQ(second->exception, nullptr);
    auto blits = Commands(context, RenderCommandKind::Blit);
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0]->target.texture, shot);
    EXPECT_EQ(blits[0]->material, asset._copyMaterial);

    platform::ScriptableRenderContext next;
    pipeline->Render(next, {MakeCamera("Main", "Default")});
    EXPECT_EQ(Commands(next, RenderCommandKind::Blit).size(), 1u);
}
