#pragma once

#include "platform/scene/RectTransform.h"

namespace platform {

// Layout passes over interface rectangles. Sizes come from the ILayoutElement components of an
// object: the highest priority that has an opinion wins, and among equals the largest value.
class Layout {
public:
    using Axis = RectTransform::Axis;

    // Lays out the subtree at once: layout input bottom-up, then rectangles top-down, the
    // horizontal axis first. Inactive objects take no part.
    static void RebuildNow(RectTransform* root);

    static float MinSize(const RectTransform* rect, Axis axis);
    // Never below the minimum size.
    static float PreferredSize(const RectTransform* rect, Axis axis);
    static float FlexibleSize(const RectTransform* rect, Axis axis);

    // Whether layout groups skip the object (inactive, or a layout element that ignores layout).
    static bool IsIgnored(const RectTransform* rect);

    // Every active layout in the scene is rebuilt in each frame's LateUpdate, after the
    // components' late updates; layout groups make sure this runs.
    static void EnsureFrameRebuild();
};

}  // namespace platform
