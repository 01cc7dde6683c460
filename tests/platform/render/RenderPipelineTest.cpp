/*
 * Tests how the runtime hands cameras to a custom render pipeline. RecordingPipeline is installed
 * as the current pipeline; when a step calls its Render, it notes the camera names, issues a draw
 * for each camera and submits. The test then compares the recorded frames and the log of the last
 * context.
 */
#include "platform/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace quorvex::tests::RenderPipelineTest {

namespace {

struct RecordingPipeline : RenderPipeline {
    std::vector<std::vector<std::string>> frames;
    void Render(ScriptableRenderContext& context, const std::vector<Camera*>& cameras) override {
        std::vector<std::string> names;
        // The buffer only collects commands until ExecuteCommandBuffer. That is why the log shows
        // both sample lines after the draw, although BeginSample is called before it.
        CommandBuffer buffer("Core Renderer");
        buffer.BeginSample("Core Renderer");
        for (Camera* camera : cameras) {
            names.push_back(camera->gameObject()->name);
            context.DrawRenderers(*camera, "SRPDefaultUnlit");
        }
        buffer.EndSample("Core Renderer");
        context.ExecuteCommandBuffer(buffer);
        context.Submit();
        frames.push_back(names);
    }
};

}  // namespace

TEST(RenderPipeline, GetsTheEnabledCamerasByDepthOncePerFrame) {
    Runtime runtime;
    // Runs before a pipeline is installed and so leaves no entry in frames.
    runtime.Step();
    auto pipeline = std::make_shared<RecordingPipeline>();
    RenderPipeline::SetCurrent(pipeline);
    auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    ui->depth = 2;
    auto* main = GameObject::Create("MainCamera");
    main->AddComponent<Camera>();
    // Moved back along z so that the tile at the origin lies in front of this camera.
    main->transform()->SetPosition({0, 0, -10});
    auto sprite = std::make_shared<Sprite>("tile", Rect{0, 0, 100, 100});
    GameObject::Create("Tile")->AddComponent<SpriteRenderer>()->sprite = sprite.get();
    runtime.Step();
    ui->SetEnabled(false);
    runtime.Step();
    EXPECT_EQ(pipeline->frames, (std::vector<std::vector<std::string>>{{"MainCamera", "UICamera"}, {"MainCamera"}}));
    EXPECT_EQ(RenderPipeline::current(), pipeline.get());
    // The log is that of the last frame alone. The UI camera was disabled by then, so there is a
    // single draw line, and its closing 1 matches the one tile.
    EXPECT_EQ(RenderPipeline::lastContext()->log(),
              (std::vector<std::string>{"DrawRenderers MainCamera SRPDefaultUnlit 1", "Core Renderer: BeginSample Core Renderer",
                                        "Core Renderer: EndSample Core Renderer", "Submit"}));
}

}  // namespace quorvex::tests::RenderPipelineTest
