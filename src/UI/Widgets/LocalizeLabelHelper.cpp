#include "UI/Widgets/LocalizeLabelHelper.h"

#include "UI/Widgets/LocalizedLabel.h"

namespace quorvex {

void LocalizeLabelHelper::LocalizeLabel(LocalizationHandler& localizationHandler, LocalizedLabel* label) {
    if (!label || label->IsDestroyed()) return;
    label->Set(localizationHandler.Invoke(LocalizedStringRequest(label->GetKey())).localizedText);
}

}  // namespace quorvex
