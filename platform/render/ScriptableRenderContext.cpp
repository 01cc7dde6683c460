#include "platform/render/ScriptableRenderContext.h"

#include <utility>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace platform {

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    _executed.insert(_executed.end(), buffer.commands().begin(), buffer.commands().end());
}

std::optional<CullingResults> ScriptableRenderContext::Cull(Camera& camera) {
    if (camera.IsDestroyed() || camera.pixelWidth() <= 0 || camera.pixelHeight() <= 0) return std::nullopt;
    return CullingResults{&camera};
}

void ScriptableRenderContext::DrawRenderers(const CullingResults& culling, DrawRenderersCall draw) {
    draw.camera = culling.camera->gameObject()->name;
    _draws.push_back(std::move(draw));
}

void ScriptableRenderContext::SetupCameraProperties(Camera& camera) { _cameraSetups.push_back(camera.gameObject()->name); }

}  // namespace platform
