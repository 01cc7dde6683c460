#pragma once

#include "platform/kits/KitSettings.h"

#include "App/AdSystem/AdSystemConfiguration.h"

namespace quorvex {

// The ad configuration from the kit settings' ad keys; the root scope sets its environment from the
// backend configuration.
class AdSettingsReader {
public:
    static AdSystemConfiguration FromSettings(const platform::KitSettings::AdKeys& keys);
};

}  // namespace quorvex
