/*
 * Holds the current pipeline and its last context in a module of the runtime, and runs the
 * pipeline from the Render frame hook. With no pipeline set, the hook returns early and the last
 * context stays. Both getters give null when there is no runtime or no module yet.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct RenderFrame {
    std::shared_ptr<RenderPipeline> pipeline;
    ScriptableRenderContext last;
    std::vector<Camera*> cameras;
    Subscription hook;
    RenderFrame() {
        hook = Runtime::Current().AddFrameHook(FrameHook::Render, [this] {
            if (!pipeline) return;
            ScriptableRenderContext context;
            // This second owner keeps the pipeline alive if its Render calls SetCurrent.
            const auto keep = pipeline;
            Camera::GetAllCameras(cameras);
            keep->Render(context, cameras);
            // Stored after Render returns, so lastContext() still shows the previous frame during
            // it.
            last = std::move(context);
        });
    }
};

}  // namespace

void RenderPipeline::SetCurrent(std::shared_ptr<RenderPipeline> pipeline) {
    Runtime::Current().Module<RenderFrame>().pipeline = std::move(pipeline);
}

RenderPipeline* RenderPipeline::current() {
    auto* runtime = Runtime::TryCurrent();
    auto* frame = runtime ? runtime->TryModule<RenderFrame>() : nullptr;
    return frame ? frame->pipeline.get() : nullptr;
}

const ScriptableRenderContext* RenderPipeline::lastContext() {
    auto* runtime = Runtime::TryCurrent();
    auto* frame = runtime ? runtime->TryModule<RenderFrame>() : nullptr;
    return frame ? &frame->last : nullptr;
}

}  // namespace platform
