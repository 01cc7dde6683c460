#pragma once

#include <string>

#include "platform/kits/KitSettings.h"

#include "App/Analytics/AnalyticsConfiguration.h"

namespace quorvex {

// The analytics configuration from the kit settings' analytics section.
class AnalyticsSettingsReader {
public:
    // ingestionRoot: where the endpoints live, the settings' address or the embedded sink's root.
    static AnalyticsConfiguration FromSettings(const platform::KitSettings::Analytics& settings, std::string ingestionRoot);
};

}  // namespace quorvex
