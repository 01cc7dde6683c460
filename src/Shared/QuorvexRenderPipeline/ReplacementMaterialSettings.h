#pragma once

#include "platform/render/Material.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// Materials drawn instead of the renderers' own; empty means the normal ones and a plain copy.
struct ReplacementMaterialSettings {
    platform::ObjectRef<platform::Material> opaqueReplacementMaterial;
    platform::ObjectRef<platform::Material> transparentReplacementMaterial;
    platform::ObjectRef<platform::Material> finalBlitMaterial;
};

}  // namespace quorvex
