#pragma once

#include <memory>

#include "platform/render/Material.h"

namespace quorvex {

// Materials drawn instead of the renderers' own; empty means the normal ones and a plain copy.
struct ReplacementMaterialSettings {
    std::shared_ptr<platform::Material> opaqueReplacementMaterial;
    std::shared_ptr<platform::Material> transparentReplacementMaterial;
    std::shared_ptr<platform::Material> finalBlitMaterial;
};

}  // namespace quorvex
