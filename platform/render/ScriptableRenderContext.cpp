/*
 * Records a frame as lines of text in call order. Culling is really computed, from the visibility
 * pass's renderers, but a draw logs just the number that passed.
 */
#include "platform/render/ScriptableRenderContext.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/VisibilityPass.h"
#include "platform/scene/GameObject.h"

namespace platform {

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    for (const auto& command : buffer.commands()) _log.push_back(buffer.name + ": " + command);
}

void ScriptableRenderContext::SetupCameraProperties(const Camera& camera) {
    _log.push_back("SetupCameraProperties " + camera.gameObject()->name);
}

bool ScriptableRenderContext::Cull(const Camera& camera, std::vector<const Renderer*>& visible) const {
    // Cleared before the early return, so a disabled camera yields an empty list and
    // DrawRenderers, which ignores the result, logs 0.
    visible.clear();
    if (!camera.isActiveAndEnabled()) return false;
    const Camera::View view = camera.view();
    for (Renderer* renderer : VisibilityPass::Current().renderers()) {
        // Skips empty slots, and tests the layer first so that bounds are not computed for
        // masked-out renderers.
        if (!renderer || (view.cullingMask & (1 << renderer->gameObject()->layer())) == 0) continue;
        if (view.Sees(renderer->bounds())) visible.push_back(renderer);
    }
    return true;
}

void ScriptableRenderContext::DrawRenderers(const Camera& camera, const std::string& pass) {
    std::vector<const Renderer*> visible;
    Cull(camera, visible);
    _log.push_back("DrawRenderers " + camera.gameObject()->name + " " + pass + " " + std::to_string(visible.size()));
}

void ScriptableRenderContext::Submit() {
    ++_submits;
    _log.push_back("Submit");
}

}  // namespace platform
