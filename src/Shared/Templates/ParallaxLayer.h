/*
 * One scrolling layer: the renderer whose material is shifted, and its speed factor, whose default
 * of 0 leaves the layer still.
 */
#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

struct ParallaxLayer {
    platform::ObjectRef<platform::Renderer> backgroundRenderer;
    float speed = 0.0f;

    static void DescribeFields(platform::Fields<ParallaxLayer>& fields);
};

}  // namespace quorvex
