#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/scene/ObjectRef.h"

#include "Shared/QuorvexRenderPipeline/BatchingSettings.h"
#include "Shared/QuorvexRenderPipeline/DebugSettings.h"
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipeline.h"
#include "Shared/QuorvexRenderPipeline/VariableResolutionSettings.h"

namespace quorvex {

// The pipeline's configuration asset.
struct QuorvexRenderPipelineAsset {
    float renderScale = 1.0f;
    float lowResRenderScale = 0.5f;
    bool enableMSAA = false;
    platform::Color _clearColor = platform::Color::black();
    platform::ObjectRef<platform::Material> _copyMaterial;
    BatchingSettings _batchingSettings;
    VariableResolutionSettings _variableResolutionSettings;
    DebugSettings _debugSettings;

    // A pipeline of these settings, with the renderers' own materials and a plain final copy.
    std::shared_ptr<QuorvexRenderPipeline> CreatePipeline() const;
};

}  // namespace quorvex
