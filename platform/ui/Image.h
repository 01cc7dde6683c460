#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

enum class ImageType : uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Shows a sprite, whole or filled to a fraction.
class Image : public Graphic, public ILayoutElement {
public:
    Image() = default;
    Image(const Image& other) = default;

    ObjectRef<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    // Kept between 0 and 1.
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    static void DescribeFields(Fields<Image>& fields);

private:
    float _fillAmount = 1.0f;
};

}  // namespace platform
