#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/RenderCommand.h"

namespace platform {

class Camera;

// A list of rendering commands that a context executes. Headless it only records them.
class CommandBuffer {
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : name(std::move(name)) {}

    std::string name;

    void Clear() { _commands.clear(); }
    void BeginSample(std::string_view sample);
    void EndSample(std::string_view sample);
    void GetTemporaryRT(int32_t propertyId, int32_t width, int32_t height, int32_t depthBits, bool bilinear, int32_t samples);
    void ReleaseTemporaryRT(int32_t propertyId);
    void SetRenderTarget(RenderTargetIdentifier target, bool loadContents, bool storeContents);
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color color);
    void SetGlobalVector(std::string_view globalName, Vector4 value);
    void SetViewProjectionMatrices(const Camera& camera);
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier target, std::shared_ptr<Material> material = nullptr);

    const std::vector<RenderCommand>& commands() const { return _commands; }
    void Release() {
        _commands.clear();
        _released = true;
    }
    bool released() const { return _released; }

private:
    RenderCommand& Add(RenderCommandKind kind);

    std::vector<RenderCommand> _commands;
    bool _released = false;
};

}  // namespace platform
