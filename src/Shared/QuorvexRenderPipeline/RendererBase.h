/*
 * Gives renderers a command buffer of their own and two ways to draw, opaque and transparent, that
 * differ in the queue name they pass on. Draws go straight to the context, while commands recorded
 * in the buffer reach it when Execute is called. A derived renderer therefore has to call Execute
 * before a draw that depends on its recorded commands.
 */
#pragma once

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/ScriptableRenderContext.h"

namespace quorvex {

// A command buffer named after the renderer and the draws the renderers share. A draw is
// recorded with its pass tag, queue, sorting, distance metric, batching and replacement material.
class RendererBase {
public:
    explicit RendererBase(std::string tag) : _buffer(std::move(tag)) {}
    virtual ~RendererBase() { _buffer.Release(); }
    // Copying is barred because the destructor releases the buffer, which has to have a single
    // owner.
    RendererBase(const RendererBase&) = delete;
    RendererBase& operator=(const RendererBase&) = delete;

protected:
    void DrawOpaque(platform::ScriptableRenderContext& context, const platform::Camera& camera, const char* sorting,
                    bool instancing, bool dynamicBatching, const platform::Material* replacement) const {
        Draw(context, camera, "opaque", sorting, instancing, dynamicBatching, replacement);
    }
    void DrawTransparent(platform::ScriptableRenderContext& context, const platform::Camera& camera, const char* sorting,
                         bool instancing, bool dynamicBatching, const platform::Material* replacement) const {
        Draw(context, camera, "transparent", sorting, instancing, dynamicBatching, replacement);
    }
    void Execute(platform::ScriptableRenderContext& context) {
        context.ExecuteCommandBuffer(_buffer);
        // Without clearing, the next Execute would submit these commands again.
        _buffer.Clear();
    }

    platform::CommandBuffer _buffer;

private:
    void Draw(platform::ScriptableRenderContext& context, const platform::Camera& camera, const char* queue, const char* sorting,
              bool instancing, bool dynamicBatching, const platform::Material* replacement) const;
};

}  // namespace quorvex
