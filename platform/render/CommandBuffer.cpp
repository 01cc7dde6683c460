#include "platform/render/CommandBuffer.h"

#include <utility>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace platform {

RenderCommand& CommandBuffer::Add(RenderCommandKind kind) {
    _commands.push_back({});
    _commands.back().kind = kind;
    return _commands.back();
}

void CommandBuffer::BeginSample(std::string_view sample) { Add(RenderCommandKind::BeginSample).name = sample; }

void CommandBuffer::EndSample(std::string_view sample) { Add(RenderCommandKind::EndSample).name = sample; }

void CommandBuffer::GetTemporaryRT(int32_t propertyId, int32_t width, int32_t height, int32_t depthBits, bool bilinear,
                                   int32_t samples) {
    auto& command = Add(RenderCommandKind::GetTemporaryRT);
    command.propertyId = propertyId;
    command.width = width;
    command.height = height;
    command.depthBits = depthBits;
    command.bilinear = bilinear;
    command.samples = samples;
}

void CommandBuffer::ReleaseTemporaryRT(int32_t propertyId) { Add(RenderCommandKind::ReleaseTemporaryRT).propertyId = propertyId; }

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target, bool loadContents, bool storeContents) {
    auto& command = Add(RenderCommandKind::SetRenderTarget);
    command.target = std::move(target);
    command.loadContents = loadContents;
    command.storeContents = storeContents;
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color color) {
    auto& command = Add(RenderCommandKind::ClearRenderTarget);
    command.clearDepth = clearDepth;
    command.clearColor = clearColor;
    command.color = color;
}

void CommandBuffer::SetGlobalVector(std::string_view globalName, Vector4 value) {
    auto& command = Add(RenderCommandKind::SetGlobalVector);
    command.name = globalName;
    command.propertyId = Material::PropertyId(globalName);
    command.vector = value;
}

void CommandBuffer::SetViewProjectionMatrices(const Camera& camera) {
    Add(RenderCommandKind::SetViewProjectionMatrices).name = camera.gameObject()->name;
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier target, std::shared_ptr<Material> material) {
    auto& command = Add(RenderCommandKind::Blit);
    command.source = std::move(source);
    command.target = std::move(target);
    command.material = std::move(material);
}

}  // namespace platform
