#pragma once

#include <string>
#include <vector>

#include "Data/BackendEnvironment.h"

namespace quorvex {

// The ad kits' keys and app ids per environment, and the devices that never show ads. The kits'
// own settings; the backend environment picks production or development keys.
struct AdSystemConfiguration {
    struct MediationKeys {
        std::string androidAppKey;
        std::string iosAppKey;
    };
    struct AdAttributionKeys {
        std::string devKey;
        std::string iosAppId;
    };
    // The second mediation kit, which nothing creates; its keys stay with the others.
    struct SecondMediationKeys {
        std::string androidAppKey;
        std::string iosAppKey;
        std::string androidAdmobAdId;
        std::string iosAdmobAdId;
    };

    BackendEnvironment environment = BackendEnvironment::Dev;
    MediationKeys mediationProd;
    MediationKeys mediationDev;
    AdAttributionKeys adAttributionProd;
    AdAttributionKeys adAttributionDev;
    SecondMediationKeys secondMediationProd;
    SecondMediationKeys secondMediationDev;
    bool declareAndroidAdIdPermission = false;
    std::string trackingDescription;
    std::vector<std::string> devicesBlacklist;

    bool IsProduction() const { return environment == BackendEnvironment::Prod; }
    const std::string& GetMediationAppKey() const { return (IsProduction() ? mediationProd : mediationDev).androidAppKey; }
    const std::string& GetAdAttributionDevKey() const { return (IsProduction() ? adAttributionProd : adAttributionDev).devKey; }
    const std::string& GetAdAttributionAppleAppID() const { return (IsProduction() ? adAttributionProd : adAttributionDev).iosAppId; }
    const std::string& GetSecondMediationAppKey() const {
        return (IsProduction() ? secondMediationProd : secondMediationDev).androidAppKey;
    }
    const std::string& GetAdmobAppID() const { return (IsProduction() ? secondMediationProd : secondMediationDev).androidAdmobAdId; }
};

}  // namespace quorvex
