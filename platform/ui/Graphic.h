#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

class Canvas;
class RectTransform;

// Something an interface draws. It can take taps (raycastTarget) when its canvas has a raycaster.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    Color color = Color::white();
    bool raycastTarget = true;

    // The nearest canvas above (or on) its object.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    // The colour's alpha times the alpha of the canvas groups above.
    float visibleAlpha() const;

protected:
    void OnCreate() override;
};

}  // namespace platform
