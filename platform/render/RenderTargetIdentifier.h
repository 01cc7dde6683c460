#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/RenderTexture.h"

namespace platform {

// Where a pass draws or copies: a temporary target by property id, a render texture, or the
// camera's own target (the screen).
struct RenderTargetIdentifier {
    enum class Kind : uint8_t { CameraTarget, Temporary, Texture };
    Kind kind = Kind::CameraTarget;
    int32_t temporaryId = 0;
    std::shared_ptr<RenderTexture> texture;

    static RenderTargetIdentifier CameraTarget() { return {}; }
    static RenderTargetIdentifier Temporary(int32_t id) { return {Kind::Temporary, id, nullptr}; }
    static RenderTargetIdentifier Of(std::shared_ptr<RenderTexture> texture) { return {Kind::Texture, 0, std::move(texture)}; }
};

}  // namespace platform
