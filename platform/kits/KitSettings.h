#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/kits/ads/StandInAdMediation.h"
#include "platform/kits/analytics/IngestionSink.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/kits/ads/StandInConsent.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/kits/clouddb/ICloudDatabase.h"
#include "platform/kits/cloudstorage/ICloudStorage.h"
#include "platform/kits/device/StandInNotifications.h"
#include "platform/kits/device/StandInReview.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/kits/signin/StandInGamesService.h"
#include "platform/kits/signin/StandInPlayerAuthentication.h"
#include "platform/web/InternetProbe.h"

namespace platform {

// The settings file of the outside services: where each one lives, and how each stand-in kit
// answers. Every address is empty by default, which picks the embedded service on the device;
// nothing here names a real outside service. See docs/web-services.md for the file's form.
class KitSettings {
public:
    struct RemoteConfig {
        std::string address;
        // The embedded service's documents, relative to the content folder.
        std::string documents = "remoteconfig";
        int32_t timeoutSeconds = 10;
        int32_t maxAnswerBytes = 4 << 20;
        int32_t latencyFrames = 1;
    };
    struct CloudDatabase {
        std::string address;
        // The embedded database's file, relative to the persistent-data folder.
        std::string file = "cloud/database.sqlite";
        // Where the database's anonymous account is kept between starts, relative to the same.
        static constexpr const char* accountFile = "cloud/database-account.json";
        int32_t timeoutSeconds = 10;
        int32_t maxAnswerBytes = 4 << 20;
        int32_t latencyFrames = 1;
    };
    struct CloudStorage {
        std::string address;
        // The embedded storage's folder, relative to the persistent-data folder.
        std::string folder = "cloud/storage";
        int32_t timeoutSeconds = 60;
        // A download is a saved profile, so no answer is larger than a profile file may be.
        int32_t maxAnswerBytes = 8 << 20;
        int32_t latencyFrames = 1;
        // The game's cloud saves: the folder of the bucket that holds one object per social id,
        // the local file a download lands in (in the persistent-data folder), and the value sent
        // as the "app_secret" metadata with every upload. The secret is never logged.
        std::string saveFolder = "FileSavesV2";
        std::string downloadFileName = "_playerServerDownloaded.psv";
        std::string appSecret;
    };
    // The IP-geolocation service. An empty address answers the fallback country at once.
    struct Geolocation {
        std::string address;
        int32_t timeoutSeconds = 10;
        int32_t maxAnswerBytes = 64 << 10;
        std::string fallbackCountryCode = "US";
        std::string fallbackCountryName = "United States";
    };
    // The profanity-check service. An empty address keeps the local name rules only.
    struct Profanity {
        std::string address;
        int32_t timeoutSeconds = 5;
        int32_t maxAnswerBytes = 64 << 10;
    };

    // The analytics ingestion service and the projects the game reports to. The tokens name
    // projects, not accounts; they are sent with every record and are not secret.
    struct Analytics {
        std::string address;
        // Each post of a batch; the answer is a status word.
        int32_t timeoutSeconds = 10;
        int32_t maxAnswerBytes = 64 << 10;
        std::string environment = "Prod";  // "Dev" or "Prod"
        std::string devProjectToken;
        std::string prodProjectToken;
        std::string integrationToken;
        bool disableAnalytics = false;
        // The embedded sink's file, relative to the persistent-data folder.
        std::string file = "analytics/ingestion.jsonl";
    };

    // The keys and app ids of the ad kits, per environment, and the device models that never show
    // ads; they sit in the "adMediation" section beside the stand-in's script. The keys name the
    // game to each kit and are not secret.
    struct AdKeys {
        struct Mediation {
            std::string androidAppKey;
            std::string iosAppKey;
        };
        struct AdAttribution {
            std::string devKey;
            std::string iosAppId;
        };
        struct SecondMediation {
            std::string androidAppKey;
            std::string iosAppKey;
            std::string androidAdmobAdId;
            std::string iosAdmobAdId;
        };
        Mediation mediationProd;
        Mediation mediationDev;
        AdAttribution adAttributionProd;
        AdAttribution adAttributionDev;
        SecondMediation secondMediationProd;
        SecondMediation secondMediationDev;
        bool declareAndroidAdIdPermission = false;
        std::string trackingDescription;
        std::vector<std::string> devicesBlacklist;
    };

    InternetProbeSettings internetProbe;
    RemoteConfig remoteConfig;
    CloudDatabase cloudDatabase;
    CloudStorage cloudStorage;
    Geolocation geolocation;
    Profanity profanity;
    Analytics analytics;
    StandInGamesService::Script gamesService;
    StandInPlayerAuthentication::Script playerAuthentication;
    StandInAdMediation::Script adMediation;
    AdKeys adKeys;
    // The attribution kit's key, in the "attribution" section beside the stand-in's script.
    std::string attributionSdkKey;
    StandInConsent::Script consent;
    StandInAdvertisingId::Script advertisingId;
    StandInAttribution::Script attribution;
    StandInNotifications::Script notifications;
    StandInReview::Script review;
    bool hapticsSupported = true;

    // Raises FormatException for a malformed file, an unknown member, an address that is not
    // http or https, or a timeout or answer size that is not positive.
    static KitSettings FromJson(const nlohmann::ordered_json& json);
    static KitSettings Load(const std::filesystem::path& file);

    std::shared_ptr<IInternetProbe> CreateInternetProbe() const;
    std::shared_ptr<RemoteConfigService> CreateRemoteConfigService(const std::filesystem::path& contentFolder) const;
    std::shared_ptr<ICloudDatabase> CreateCloudDatabase(const std::filesystem::path& persistentDataFolder) const;
    std::shared_ptr<ICloudStorage> CreateCloudStorage(const std::filesystem::path& persistentDataFolder) const;
    // The embedded ingestion sink when no address is set and analytics is on; null otherwise.
    std::unique_ptr<IngestionSink> CreateAnalyticsSink(const std::filesystem::path& persistentDataFolder) const;
    // Where the analytics endpoints live: the address (with a final "/"), or the sink's root.
    std::string AnalyticsRoot(const IngestionSink* sink) const;
};

}  // namespace platform
