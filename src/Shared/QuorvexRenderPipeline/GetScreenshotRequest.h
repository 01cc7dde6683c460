/*
 * Says where a screenshot is copied to and with which material.
 */
#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct GetScreenshotRequest {
    platform::ObjectRef<platform::RenderTexture> targetTexture;
    // If unset, the pipeline writes its own copy material here before rendering.
    platform::ObjectRef<platform::Material> copyMaterial;
};

}  // namespace quorvex
