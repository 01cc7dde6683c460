#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTargetIdentifier.h"

namespace platform {

enum class RenderCommandKind : uint8_t {
    BeginSample,
    EndSample,
    GetTemporaryRT,
    ReleaseTemporaryRT,
    SetRenderTarget,
    ClearRenderTarget,
    SetGlobalVector,
    SetViewProjectionMatrices,
    Blit,
};

// One recorded command of a command buffer; only the fields of its kind are set.
struct RenderCommand {
    RenderCommandKind kind{};
    std::string name;  // sample name, global name, or the camera of the matrices
    int32_t propertyId = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depthBits = 0;
    int32_t samples = 1;
    bool bilinear = false;
    bool loadContents = false;
    bool storeContents = false;
    bool clearDepth = false;
    bool clearColor = false;
    Color color;
    Vector4 vector;
    RenderTargetIdentifier source;
    RenderTargetIdentifier target;
    std::shared_ptr<Material> material;
};

}  // namespace platform
