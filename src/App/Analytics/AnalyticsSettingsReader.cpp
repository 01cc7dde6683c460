#include "App/Analytics/AnalyticsSettingsReader.h"

#include <utility>

namespace quorvex {

AnalyticsConfiguration AnalyticsSettingsReader::FromSettings(const platform::KitSettings::Analytics& settings,
                                                             std::string ingestionRoot) {
    AnalyticsConfiguration config;
    // The settings reader admits only the member names.
    config.environment = AnalyticsEnvironmentNames.Parse(settings.environment).value_or(AnalyticsEnvironment::Prod);
    config._devProjectToken = settings.devProjectToken;
    config._prodProjectToken = settings.prodProjectToken;
    config.disableAnalytics = settings.disableAnalytics;
    config.ingestionRoot = std::move(ingestionRoot);
    config.integrationToken = settings.integrationToken;
    config.requestLimits = {settings.timeoutSeconds, static_cast<uint64_t>(settings.maxAnswerBytes)};
    return config;
}

}  // namespace quorvex
