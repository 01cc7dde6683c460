/*
 * Copies the ad keys of the kit settings field by field into the ad configuration, taking the
 * production and development sets alike without choosing between them.
 */
#include "App/AdSystem/AdSettingsReader.h"

namespace quorvex {

namespace {

// The values are matched by position, not by name: a changed field order in the target struct
// would put a key in the wrong place, and the compiler accepts that where the types agree.
AdSystemConfiguration::MediationKeys Of(const platform::KitSettings::AdKeys::Mediation& keys) {
    return {keys.androidAppKey, keys.iosAppKey};
}

AdSystemConfiguration::AdAttributionKeys Of(const platform::KitSettings::AdKeys::AdAttribution& keys) {
    return {keys.devKey, keys.iosAppId};
}

AdSystemConfiguration::SecondMediationKeys Of(const platform::KitSettings::AdKeys::SecondMediation& keys) {
    return {keys.androidAppKey, keys.iosAppKey, keys.androidAdmobAdId, keys.iosAdmobAdId};
}

}  // namespace

AdSystemConfiguration AdSettingsReader::FromSettings(const platform::KitSettings::AdKeys& keys) {
    AdSystemConfiguration config;
    config.mediationProd = Of(keys.mediationProd);
    config.mediationDev = Of(keys.mediationDev);
    config.adAttributionProd = Of(keys.adAttributionProd);
    config.adAttributionDev = Of(keys.adAttributionDev);
    config.secondMediationProd = Of(keys.secondMediationProd);
    config.secondMediationDev = Of(keys.secondMediationDev);
    config.declareAndroidAdIdPermission = keys.declareAndroidAdIdPermission;
    config.trackingDescription = keys.trackingDescription;
    config.devicesBlacklist = keys.devicesBlacklist;
    return config;
}

}  // namespace quorvex
