#include "platform/render/GraphicsSettings.h"

#include <utility>

#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"

namespace platform {

GraphicsSettings& GraphicsSettings::Current() { return Runtime::Current().Module<GraphicsSettings>(); }

void GraphicsSettings::SetRenderPipeline(std::shared_ptr<RenderPipeline> pipeline) {
    _pipeline = std::move(pipeline);
    if (!_pipeline) {
        _hook.Dispose();
        return;
    }
    if (_hook.IsActive()) return;
    _hook = Runtime::Current().AddFrameHook(FrameHook::Render, [this] {
        if (!_pipeline) return;
        _lastFrame = ScriptableRenderContext();
        auto pipeline = _pipeline;
        pipeline->Render(_lastFrame, Camera::allCameras());
    });
}

}  // namespace platform
