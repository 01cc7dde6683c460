#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace quorvex {

struct GetScreenshotRequest {
    std::shared_ptr<platform::RenderTexture> targetTexture;
    std::shared_ptr<platform::Material> copyMaterial;
};

}  // namespace quorvex
