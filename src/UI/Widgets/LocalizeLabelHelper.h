#pragma once

#include "Messages/App/Localization.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

class LocalizedLabel;

class LocalizeLabelHelper {
public:
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;

    // Writes the text the localisation service answers for the label's key; a missing label is
    // left alone.
    static void LocalizeLabel(LocalizationHandler& localizationHandler, LocalizedLabel* label);
};

}  // namespace quorvex
