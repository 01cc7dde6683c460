/*
 * Builds a pipeline from the asset's serialized settings, leaving the replacement materials empty
 * and passing false for both camera flags, so neither comes from the asset.
 */
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipelineAsset.h"

namespace quorvex {

std::shared_ptr<QuorvexRenderPipeline> QuorvexRenderPipelineAsset::CreatePipeline() const {
    return std::make_shared<QuorvexRenderPipeline>(renderScale, lowResRenderScale, enableMSAA, _batchingSettings,
                                                   _variableResolutionSettings, _copyMaterial, _clearColor,
                                                   ReplacementMaterialSettings{}, false, false);
}

}  // namespace quorvex
