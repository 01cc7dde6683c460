#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Object.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Shows a texture (a picture or a render texture) through a rectangle of its coordinates.
class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    ObjectRef<Object> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void DescribeFields(Fields<RawImage>& fields);
};

}  // namespace platform
