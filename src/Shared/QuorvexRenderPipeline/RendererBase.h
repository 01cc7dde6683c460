#pragma once

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/ScriptableRenderContext.h"
#include "platform/render/SortingCriteria.h"

namespace quorvex {

// A command buffer named after the renderer and the draws the renderers share.
class RendererBase {
public:
    explicit RendererBase(std::string tag) : _buffer(std::move(tag)) {}
    virtual ~RendererBase() { _buffer.Release(); }
    RendererBase(const RendererBase&) = delete;
    RendererBase& operator=(const RendererBase&) = delete;

    const platform::CommandBuffer& buffer() const { return _buffer; }

protected:
    void DrawOpaque(platform::ScriptableRenderContext& context, const platform::CullingResults& culling,
                    const platform::Camera& camera, platform::SortingCriteria sorting, bool instancing, bool dynamicBatching,
                    std::shared_ptr<platform::Material> replacement) const;
    void DrawTransparent(platform::ScriptableRenderContext& context, const platform::CullingResults& culling,
                         const platform::Camera& camera, platform::SortingCriteria sorting, bool instancing,
                         bool dynamicBatching, std::shared_ptr<platform::Material> replacement) const;
    void Execute(platform::ScriptableRenderContext& context) {
        context.ExecuteCommandBuffer(_buffer);
        _buffer.Clear();
    }

    platform::CommandBuffer _buffer;

private:
    void Draw(platform::ScriptableRenderContext& context, const platform::CullingResults& culling, const platform::Camera& camera,
              platform::RenderQueueRange range, platform::SortingCriteria sorting, bool instancing, bool dynamicBatching,
              std::shared_ptr<platform::Material> replacement) const;
};

}  // namespace quorvex
