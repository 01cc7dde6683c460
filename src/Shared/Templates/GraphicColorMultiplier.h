#pragma once

#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

namespace quorvex {

// Brightens or darkens interface graphics: each keeps its hue and saturation, takes its first
// colour's value times the multiplier, and becomes fully opaque. The first colours are
// remembered and given back when a graphic leaves the list or the component goes.
class GraphicColorMultiplier : public platform::Component {
public:
    static void DescribeFields(platform::Fields<GraphicColorMultiplier>& fields);

    // Stores the multiplier and applies it at once.
    void SetGraphicColorMultiplier(float value);

    float _value = 1.0f;
    std::vector<platform::ObjectRef<platform::Graphic>> _images;
    bool _resetOnDisable = true;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    void RestoreListed();
    platform::Color& Remembered(const platform::ObjectRef<platform::Graphic>& graphic);

    // In the order first seen, so that restoring never depends on hash order.
    std::vector<std::pair<platform::ObjectRef<platform::Graphic>, platform::Color>> _imageOriginalColors;
    float _cachedValue = 1.0f;
};

}  // namespace quorvex
