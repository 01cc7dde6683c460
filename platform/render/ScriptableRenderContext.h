#pragma once

#include <string>
#include <vector>

#include "platform/render/CommandBuffer.h"

namespace platform {

class Camera;
class Renderer;

// What a render pipeline hands its work to in one frame. Headless it records: the commands of
// each executed buffer, the draws asked for, and each submit.
class ScriptableRenderContext {
public:
    // Copies the buffer's commands (the caller may clear it afterwards).
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    void SetupCameraProperties(const Camera& camera);
    // The renderers the camera sees, in its culling mask, in the order they were enabled; false
    // for a camera that cannot draw.
    bool Cull(const Camera& camera, std::vector<const Renderer*>& visible) const;
    void DrawRenderers(const Camera& camera, const std::string& pass);
    void Submit();

    const std::vector<std::string>& log() const { return _log; }
    int submitCount() const { return _submits; }

private:
    std::vector<std::string> _log;
    int _submits = 0;
};

}  // namespace platform
