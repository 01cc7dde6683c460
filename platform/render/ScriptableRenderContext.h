#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/CommandBuffer.h"
#include "platform/render/DrawRenderersCall.h"
#include "platform/render/RenderCommand.h"

namespace platform {

class Camera;

// The culled view of one camera.
struct CullingResults {
    Camera* camera = nullptr;
};

// What a render pipeline hands its work to in one frame. Headless it records: the commands of
// every executed buffer in order, the draws, the cameras set up and the submits.
class ScriptableRenderContext {
public:
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    // None for a camera that cannot be culled: destroyed, or with no pixels to draw.
    std::optional<CullingResults> Cull(Camera& camera);
    void DrawRenderers(const CullingResults& culling, DrawRenderersCall draw);
    void SetupCameraProperties(Camera& camera);
    void Submit() { ++_submits; }

    const std::vector<RenderCommand>& executed() const { return _executed; }
    const std::vector<DrawRenderersCall>& draws() const { return _draws; }
    const std::vector<std::string>& cameraSetups() const { return _cameraSetups; }
    int submits() const { return _submits; }

private:
    std::vector<RenderCommand> _executed;
    std::vector<DrawRenderersCall> _draws;
    std::vector<std::string> _cameraSetups;
    int _submits = 0;
};

}  // namespace platform
