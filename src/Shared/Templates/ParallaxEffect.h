#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

#include "Shared/Templates/ParallaxLayer.h"

namespace quorvex {

// Scrolls background layers sideways at their own speeds while enabled, by moving the offset of
// each layer's main texture.
class ParallaxEffect : public platform::Component {
public:
    static void DescribeFields(platform::Fields<ParallaxEffect>& fields);

    // The material property whose vector holds the main texture's offset in x and y.
    static int32_t MainTexture();

    void EnableParallax() { _isEnabled = true; }
    void DisableParallax() { _isEnabled = false; }

    std::vector<ParallaxLayer> layers;
    float mainSlider = 1.0f;

protected:
    void OnUpdate() override;

private:
    bool _isEnabled = false;
};

}  // namespace quorvex
