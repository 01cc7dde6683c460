#pragma once

#include <cstdint>

namespace platform {

// The rendering settings of the running runtime.
class GraphicsSettings {
public:
    static GraphicsSettings& Current();

    // The engine's switch for batching draws of a scriptable pipeline.
    bool useScriptableRenderPipelineBatching = false;
    // The quality setting's anti-aliasing sample count.
    int32_t antiAliasing = 0;
    // Whether texture coordinates start at the top on the graphics device.
    bool uvStartsAtTop = false;
};

}  // namespace platform
