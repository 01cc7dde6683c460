/*
 * Declares a layout controller that drives the rectangle of its own object. Both axes start
 * unconstrained, so adding one resizes nothing until a mode is chosen.
 */
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/ILayoutController.h"

namespace platform {

// Sizes its own rectangle to the minimum or preferred size of its layout elements.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    // The name table in ContentEnums.h lists these in the same order.
    enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // The rectangle it sets is its own, not that of its children.
    bool controlsSelf() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);

    // Joined in OnEnable and left in OnDisable.
    SceneRegistry<ContentSizeFitter>::Membership _listed;

public:
    static void DescribeFields(Fields<ContentSizeFitter>& fields);
};

}  // namespace platform
