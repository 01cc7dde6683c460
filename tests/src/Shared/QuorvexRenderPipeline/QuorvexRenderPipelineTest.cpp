/*
 * Checks the render pipeline through the text log that a render context keeps of its commands:
 * which cameras are drawn, into what size of target, and how the result reaches the screen. The
 * tests set fields on the asset, create a pipeline from it, then either make it current and step
 * the runtime or call Render with a chosen camera list. The fixture's helpers turn log lines into
 * camera names, target sizes and line prefixes to compare. Settings go onto the asset before
 * CreatePipeline, since the new pipeline takes its starting scale from there.
 */
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipeline.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

#include "Shared/QuorvexRenderPipeline/QuorvexRenderConstants.h"
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipelineAsset.h"

using namespace quorvex;
namespace quorvex::tests::QuorvexRenderPipelineTest {

using platform::Camera;
using platform::ScriptableRenderContext;

namespace {

struct Pipeline : ::testing::Test {
    platform::LogCapture log;
    platform::Runtime runtime;
    QuorvexRenderPipelineAsset asset;
    std::vector<std::shared_ptr<platform::RenderTexture>> textures;

    // Without a target size the camera draws to the screen. Only the width is tested, so a height
    // must be passed along with it. The textures list keeps a reference to the target for the
    // length of the test.
    Camera* MakeCamera(const std::string& name, const char* layer, int targetWidth = 0, int targetHeight = 0) {
        auto* object = platform::GameObject::Create(name);
        object->SetLayer(platform::LayerMask::NameToLayer(layer));
        auto* camera = object->AddComponent<Camera>();
        if (targetWidth > 0) {
            textures.push_back(std::make_shared<platform::RenderTexture>(name + " target", targetWidth, targetHeight));
            camera->targetTexture = textures.back();
        }
        return camera;
    }
    // Matches the beginning of a line only, so "SetupCameraProperties" skips a line that has "Core
    // Renderer: " in front.
    static std::vector<std::string> Lines(const ScriptableRenderContext& context, const std::string& start) {
        std::vector<std::string> found;
        for (const auto& line : context.log())
            if (line.rfind(start, 0) == 0) found.push_back(line);
        return found;
    }
    // Gives one name per draw call, so a camera appears twice when it draws its opaque and
    // transparent passes.
    static std::vector<std::string> DrawnCameras(const ScriptableRenderContext& context) {
        std::vector<std::string> cameras;
        for (const auto& line : Lines(context, "DrawRenderers ")) {
            // "DrawRenderers " is 14 characters, so the first word left is the camera's name; a
            // name with a space would be cut short.
            std::istringstream words(line.substr(14));
            std::string camera;
            words >> camera;
            cameras.push_back(camera);
        }
        return cameras;
    }
    // The frame target's size and samples, or zeros when none was made.
    static std::vector<int> Target(const ScriptableRenderContext& context) {
        // The closing space keeps id 12 from matching id 123.
        const std::string start = "Core Renderer: GetTemporaryRT " + std::to_string(QuorvexRenderConstants::CORE_FRAMEBUFFER_ID()) + " ";
        for (const auto& line : Lines(context, start)) {
            int width = 0, height = 0, depth = 0, samples = 0;
            std::sscanf(line.c_str() + start.size(), "%dx%d depth %d samples %d", &width, &height, &depth, &samples);
            return {width, height, depth, samples};
        }
        return {0, 0, 0, 0};
    }
    // Vectors are logged by property id, so the name is converted to the same id. The closing
    // space again ends the number.
    static std::string Global(const char* name) {
        return "Core Renderer: SetGlobalVector " + std::to_string(platform::Material::PropertyId(name)) + " ";
    }
};

}  // namespace

TEST_F(Pipeline, RenderScalesStayBetweenATenthAndOne) {
    struct Case {
        float written, stored;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    // A NaN compares false with either bound, so it has its own row: it ends at the lower bound,
    // as minus infinity does.
    const Case cases[] = {{0.05f, 0.1f}, {1.5f, 1.0f},           {0.5f, 0.5f}, {-3.0f, 0.1f},
                          {inf, 1.0f},   {-inf, 0.1f}, {std::nanf(""), 0.1f}};
    auto pipeline = asset.CreatePipeline();
    for (const auto& c : cases) {
        pipeline->SetScaleFactor(c.written);
        pipeline->SetLowResScaleFactor(c.written);
        EXPECT_FLOAT_EQ(pipeline->scaleFactor(), c.stored) << c.written;
        EXPECT_FLOAT_EQ(pipeline->lowResScaleFactor(), c.stored) << c.written;
    }
    // The asset's own value is limited too when the pipeline is created: 4 becomes 1.
    asset.renderScale = 4.0f;
    EXPECT_FLOAT_EQ(asset.CreatePipeline()->scaleFactor(), 1.0f);
}

TEST_F(Pipeline, ANaNRenderScaleStillDrawsAtTheLowestScale) {
    asset.renderScale = std::nanf("");
    MakeCamera("MainCamera", "Default");
    platform::RenderPipeline::SetCurrent(asset.CreatePipeline());
    runtime.Step();
    const auto& frame = *platform::RenderPipeline::lastContext();
    // A tenth of a 1080 by 2340 screen, the same screen that gives 540 by 1170 at one half.
    EXPECT_EQ(Target(frame), (std::vector<int>{108, 234, 32, 1}));
    EXPECT_EQ(DrawnCameras(frame), (std::vector<std::string>{"MainCamera", "MainCamera"}));
}

TEST_F(Pipeline, DrawsGameplayThenInterfaceIntoOneScaledTargetCopiedOnce) {
    asset.renderScale = 0.5f;
    asset._batchingSettings = {true, true, true};
    auto pipeline = asset.CreatePipeline();
    EXPECT_TRUE(platform::GraphicsSettings::Current().useScriptableRenderPipelineBatching);
    // The interface camera is created first, so creation order cannot be what puts it last.
    auto* ui = MakeCamera("UICamera", "UI");
    ui->nearClipPlane = 1.0f;
    ui->farClipPlane = 100.0f;
    ui->depth = -1;
    MakeCamera("MainCamera", "Default");
    platform::RenderPipeline::SetCurrent(pipeline);
    runtime.Step();

    const auto& frame = *platform::RenderPipeline::lastContext();
    EXPECT_EQ(Target(frame), (std::vector<int>{540, 1170, 32, 1}));
    // Opaque then transparent, the gameplay camera first, whatever the order of the list.
    EXPECT_EQ(Lines(frame, "DrawRenderers "),
              (std::vector<std::string>{"DrawRenderers MainCamera SRPDefaultUnlit opaque CommonOpaque orthographic instancing dynamicBatching 0",
                                        "DrawRenderers MainCamera SRPDefaultUnlit transparent CommonTransparent orthographic instancing dynamicBatching 0",
                                        "DrawRenderers UICamera SRPDefaultUnlit opaque CommonOpaque orthographic instancing dynamicBatching 0",
                                        "DrawRenderers UICamera SRPDefaultUnlit transparent CommonTransparent orthographic instancing dynamicBatching 0"}));
    const std::string framebuffer = std::to_string(QuorvexRenderConstants::CORE_FRAMEBUFFER_ID());
    EXPECT_EQ(Lines(frame, "Core Renderer: ClearRenderTarget"), std::vector<std::string>{"Core Renderer: ClearRenderTarget depth color 0 0 0 0"});
    // Both cameras share one target, so there is a single copy from it to target 0, one release
    // and one submit.
    EXPECT_EQ(Lines(frame, "Core Renderer: Blit"), std::vector<std::string>{"Core Renderer: Blit " + framebuffer + " 0"});
    EXPECT_EQ(Lines(frame, "Core Renderer: ReleaseTemporaryRT").size(), 1u);
    EXPECT_EQ(frame.submitCount(), 1);
    EXPECT_EQ(Lines(frame, Global("_ScreenParams")).size(), 1u);
    // The last vector set belongs to the interface camera: near plane 1, far plane 100 and 1 / 100
    // = 0.01.
    EXPECT_EQ(Lines(frame, Global("_ProjectionParams")).back(), Global("_ProjectionParams") + "1 1 100 0.01");
}

TEST_F(Pipeline, EveryPacedFrameIsDrawnAtTheLowScale) {
    asset.renderScale = 1.0f;
    asset.lowResRenderScale = 0.25f;
    // The low scale applies on every third frame: 800 * 0.25 = 200 on frames 3 and 6, and 800 on
    // the others.
    asset._variableResolutionSettings = {true, EditorVariableFrameBehavior::LowRes, 3};
    MakeCamera("MainCamera", "Default", 800, 400);
    platform::RenderPipeline::SetCurrent(asset.CreatePipeline());
    std::vector<int> widths;
    for (int i = 0; i < 7; ++i) {
        runtime.Step();
        widths.push_back(Target(*platform::RenderPipeline::lastContext())[0]);
    }
    // Frames 1 to 7.
    EXPECT_EQ(widths, (std::vector<int>{800, 800, 200, 800, 800, 200, 800}));
}

TEST_F(Pipeline, CameraChoiceByLayer) {
    {
        SCOPED_TRACE("interface camera alone sizes the target");
        ScriptableRenderContext context;
        asset.CreatePipeline()->Render(context, {MakeCamera("UICamera", "UI", 800, 600)});
        EXPECT_EQ(Target(context), (std::vector<int>{800, 600, 32, 1}));
        EXPECT_EQ(DrawnCameras(context), (std::vector<std::string>{"UICamera", "UICamera"}));
    }
    {
        SCOPED_TRACE("a second gameplay camera is ignored");
        ScriptableRenderContext context;
        asset.CreatePipeline()->Render(context, {MakeCamera("First", "Default"), MakeCamera("Second", "Default")});
        // First wins by its place in the list; Second is not drawn and leaves a log message.
        EXPECT_EQ(DrawnCameras(context), (std::vector<std::string>{"First", "First"}));
        EXPECT_TRUE(log.Contains("Multiple main cameras found, additional cameras ignored"));
    }
    {
        SCOPED_TRACE("offscreen cameras draw into their own texture first");
        ScriptableRenderContext context;
        auto* main = MakeCamera("Main", "Default");
        auto* stray = MakeCamera("Stray", "Offscreen");
        // Portrait has its own target and is drawn before Main although it is last in the list.
        // Stray has none, so it is left out with a log message.
        auto* portrait = MakeCamera("Portrait", "Offscreen", 128, 128);
        asset.CreatePipeline()->Render(context, {main, stray, portrait});
        EXPECT_EQ(DrawnCameras(context), (std::vector<std::string>{"Portrait", "Portrait", "Main", "Main"}));
        // Index 1 is the transparent pass, which sorts BackToFront here where the on-screen
        // cameras use CommonTransparent.
        EXPECT_EQ(Lines(context, "DrawRenderers Portrait")[1], "DrawRenderers Portrait SRPDefaultUnlit transparent BackToFront orthographic 0");
        EXPECT_EQ(Lines(context, "SetupCameraProperties"), std::vector<std::string>{"SetupCameraProperties Portrait"});
        EXPECT_TRUE(log.Contains("Camera Stray is on offscreen layer, but rendering to primary framebuffer. It will be ignored"));
        // One submit more than a frame with on-screen cameras alone.
        EXPECT_EQ(context.submitCount(), 2);
    }
    {
        SCOPED_TRACE("a target under one pixel draws nothing");
        ScriptableRenderContext context;
        // 5 * 0.1 = 0.5 pixel, so the frame ends before it logs a command. The scale stays on the
        // asset, so a block added after this one would inherit it.
        asset.renderScale = 0.1f;
        asset.CreatePipeline()->Render(context, {MakeCamera("Tiny", "Default", 5, 5)});
        EXPECT_TRUE(context.log().empty());
    }
}

TEST_F(Pipeline, SampleCountFollowsTheAntiAliasingSettingWhenMsaaIsOn) {
    struct Case {
        bool msaa;
        int antiAliasing;
        int samples;
    };
    // An antiAliasing of 0 still means one sample, and with MSAA off the setting is ignored: 8
    // gives 1.
    const Case cases[] = {{true, 4, 4}, {true, 1, 1}, {true, 0, 1}, {false, 8, 1}};
    auto* main = MakeCamera("Main", "Default");
    for (const auto& c : cases) {
        platform::GraphicsSettings::Current().antiAliasing = c.antiAliasing;
        asset.enableMSAA = c.msaa;
        ScriptableRenderContext context;
        asset.CreatePipeline()->Render(context, {main});
        EXPECT_EQ(Target(context)[3], c.samples) << c.antiAliasing;
    }
}

TEST_F(Pipeline, OnePendingScreenshotIsServedPerFrame) {
    // A null request comes back already complete with an error instead of waiting for a frame.
    auto refused = QuorvexRenderPipeline::RequestGetScreenshot(nullptr);
    EXPECT_TRUE(refused->complete);
    ASSERT_NE(refused->exception, nullptr);
    EXPECT_EQ(refused->exception->Message(), "Invalid screenshot request");

    auto copy = std::make_shared<platform::Material>("copy");
    asset._copyMaterial = copy;
    auto pipeline = asset.CreatePipeline();
    auto first = QuorvexRenderPipeline::RequestGetScreenshot(std::make_shared<GetScreenshotRequest>());
    auto shot = std::make_shared<platform::RenderTexture>("shot", 64, 64);
    // There is one pending place, so the second request pushes out the first, which completes at
    // once with a cancellation.
    auto second = QuorvexRenderPipeline::RequestGetScreenshot(std::make_shared<GetScreenshotRequest>(GetScreenshotRequest{shot, nullptr}));
    EXPECT_TRUE(first->complete);
    ASSERT_NE(first->exception, nullptr);
    EXPECT_STREQ(first->exception->TypeName(), "OperationCanceledException");
    EXPECT_EQ(first->exception->Message(), "Cancelled by other request");
    EXPECT_FALSE(second->complete);

    // Without a camera to draw, the request waits.
    ScriptableRenderContext empty;
    pipeline->Render(empty, {});
    EXPECT_FALSE(second->complete);

    ScriptableRenderContext context;
    pipeline->Render(context, {MakeCamera("Main", "Default")});
    EXPECT_TRUE(second->complete);
    EXPECT_EQ(second->exception, nullptr);
    const std::string framebuffer = std::to_string(QuorvexRenderConstants::CORE_FRAMEBUFFER_ID());
    // The screenshot copy uses the asset's copy material and comes before the copy to target 0.
    EXPECT_EQ(Lines(context, "Core Renderer: Blit"), (std::vector<std::string>{"Core Renderer: Blit " + framebuffer + " texture shot copy",
                                                                               "Core Renderer: Blit " + framebuffer + " 0"}));

    ScriptableRenderContext next;
    pipeline->Render(next, {MakeCamera("Main", "Default")});
    // Only the screen copy is left: the request was used up by the frame before.
    EXPECT_EQ(Lines(next, "Core Renderer: Blit").size(), 1u);
}

}  // namespace quorvex::tests::QuorvexRenderPipelineTest
