/*
 * Resizes an object's own rectangle to its minimum or preferred layout size, each axis by its own
 * mode. An enabled fitter is listed in the scene registry and has asked for the layout's frame
 * rebuild; both layout calls then end in Fit.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/Fields.h"
#include "platform/ui/ContentEnums.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"

namespace platform {

void ContentSizeFitter::OnEnable() {
    // Fit uses the rectangle without a null check, so it has to exist before the fitter is listed.
    if (!gameObject()->rectTransform()) gameObject()->UseRectTransform();
    SceneRegistry<ContentSizeFitter>::Join(this, _listed);
    Layout::EnsureFrameRebuild();
}

void ContentSizeFitter::OnDisable() { _listed.Leave(); }

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // The current size is left untouched, not reset.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rect = gameObject()->rectTransform();
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // The size is measured afresh on each call, so it follows changes in the content.
    const float size = mode == FitMode::MinSize ? Layout::MinSize(rect, a) : Layout::PreferredSize(rect, a);
    rect->SetSizeWithCurrentAnchors(a, size);
}

void ContentSizeFitter::DescribeFields(Fields<ContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit).Add("verticalFit", &ContentSizeFitter::verticalFit);
}

static_assert(DescribedRecord<ContentSizeFitter>, "described fields must be public");
PLATFORM_REGISTER_TYPE(ContentSizeFitter)

}  // namespace platform
