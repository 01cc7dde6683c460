#include "platform/kits/KitSettings.h"

#include <fstream>
#include <sstream>

#include "platform/Exceptions.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/clouddb/EmbeddedCloudDatabase.h"
#include "platform/kits/clouddb/HttpCloudDatabase.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/remoteconfig/EmbeddedRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/HttpRemoteConfigProvider.h"
#include "platform/json/Json.h"

namespace platform {
namespace {


// A missing, null or empty address gives an empty string, which later selects the local service.
// The scheme test is case-sensitive and looks at the prefix alone; the rest of the address is not
// examined.
std::string Address(KitScriptReader& reader) {
    std::string address = reader.Text("address", "");
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://"))
        reader.Fail("address", "an address starts with http:// or https://.");
    return address;
}

const JsonValue& Section(const JsonValue& json, const char* name) {
    // A static null, so that the returned reference stays valid after the call; readers keep a
    // reference to their section. A missing section thus reads just like one written as null.
    static const JsonValue none;
    auto it = json.find(name);
    return it == json.end() ? none : *it;
}

// Runs one section from start to end. The read function must ask for every member the section may
// hold, because Finish rejects whatever was not asked for.
template <typename F>
void ReadSection(const JsonValue& json, const char* name, F read) {
    KitScriptReader reader(Section(json, name), name);
    read(reader);
    reader.Finish();
}

int32_t Positive(KitScriptReader& reader, const char* member, int32_t fallback) {
    const int32_t value = reader.Int(member, fallback);
    // Int has already refused negative values from the file, so this catches 0 there. The fallback
    // passes through as well, which means a default of 0 would fail for any document that leaves
    // the member out.
    if (value <= 0) reader.Fail(member, "must be above 0, so that no answer is unbounded.");
    return value;
}

// How long one request may take in all and how large its answer may be.
template <typename S>
void ReadLimits(KitScriptReader& reader, S& service) {
    // The current values serve as fallbacks, so each service type can bring limits of its own.
    service.timeoutSeconds = Positive(reader, "timeoutSeconds", service.timeoutSeconds);
    service.maxAnswerBytes = Positive(reader, "maxAnswerBytes", service.maxAnswerBytes);
}

// The fields every outside service shares: where it lives, how long it may take and how much it
// may answer.
template <typename S>
void ReadService(KitScriptReader& reader, S& service) {
    // The address is overwritten even when the section has none, whereas the limits and the
    // latency keep their defaults.
    service.address = Address(reader);
    ReadLimits(reader, service);
    service.latencyFrames = reader.Int("latencyFrames", service.latencyFrames);
}

// Takes the members out of a section that the stand-in's own script does not read.
JsonValue Extract(JsonValue& section, std::initializer_list<const char*> members) {
    // Starts as an empty object, so a missing section gives the caller something a KitScriptReader
    // accepts, with all fallbacks in effect.
    JsonValue taken = JsonValue::object();
    if (!section.is_object()) return taken;
    for (const char* member : members) {
        auto it = section.find(member);
        if (it == section.end()) continue;
        // Copied before the erase, which destroys the member and invalidates the iterator. The
        // next name is looked up afresh, so the shift of later members does no harm.
        taken[member] = *it;
        section.erase(it);
    }
    return taken;
}

// Reads an object inside a section with a strict reader of its own. Raw marks the member as read
// in the parent, so the parent's Finish accepts it, and the nested Finish checks the inside. The
// joined path makes errors exact: a wrong androidAppKey in mediationProd is reported as
// "adMediation.mediationProd.androidAppKey". A missing or null object leaves the target untouched.
template <typename F>
void ReadNested(KitScriptReader& parent, const char* member, const std::string& path, F read) {
    const JsonValue* nested = parent.Raw(member);
    if (!nested) return;
    if (!nested->is_object()) parent.Fail(member, "expected an object.");
    KitScriptReader reader(*nested, path + "." + member);
    read(reader);
    reader.Finish();
}

void ReadAdKeys(const JsonValue& json, KitSettings::AdKeys& keys) {
    KitScriptReader reader(json, "adMediation");
    const std::string path = "adMediation";
    auto mediation = [&](const char* name, KitSettings::AdKeys::Mediation& target) {
        ReadNested(reader, name, path, [&](KitScriptReader& r) {
            target.androidAppKey = r.Text("androidAppKey", target.androidAppKey);
            target.iosAppKey = r.Text("iosAppKey", target.iosAppKey);
        });
    };
    auto attribution = [&](const char* name, KitSettings::AdKeys::AdAttribution& target) {
        ReadNested(reader, name, path, [&](KitScriptReader& r) {
            target.devKey = r.Text("devKey", target.devKey);
            target.iosAppId = r.Text("iosAppId", target.iosAppId);
        });
    };
    auto second = [&](const char* name, KitSettings::AdKeys::SecondMediation& target) {
        ReadNested(reader, name, path, [&](KitScriptReader& r) {
            target.androidAppKey = r.Text("androidAppKey", target.androidAppKey);
            target.iosAppKey = r.Text("iosAppKey", target.iosAppKey);
            target.androidAdmobAdId = r.Text("androidAdmobAdId", target.androidAdmobAdId);
            target.iosAdmobAdId = r.Text("iosAdmobAdId", target.iosAdmobAdId);
        });
    };
    mediation("mediationProd", keys.mediationProd);
    mediation("mediationDev", keys.mediationDev);
    attribution("adAttributionProd", keys.adAttributionProd);
    attribution("adAttributionDev", keys.adAttributionDev);
    second("secondMediationProd", keys.secondMediationProd);
    second("secondMediationDev", keys.secondMediationDev);
    keys.declareAndroidAdIdPermission = reader.Bool("declareAndroidAdIdPermission", keys.declareAndroidAdIdPermission);
    keys.trackingDescription = reader.Text("trackingDescription", keys.trackingDescription);
    // Models are appended to the list already in keys, not put in its place. An entry that is not
    // text fails the read, and an empty list adds nothing.
    if (const JsonValue* list = reader.Raw("devicesBlacklist")) {
        if (!list->is_array()) reader.Fail("devicesBlacklist", "expected a list of device models.");
        for (const auto& model : *list) {
            if (!model.is_string()) reader.Fail("devicesBlacklist", "expected a list of device models.");
            keys.devicesBlacklist.push_back(model.get<std::string>());
        }
    }
    reader.Finish();
}

}  // namespace

// Fills a fresh KitSettings section by section. The first fault throws, so a caller never gets
// partly read settings.
KitSettings KitSettings::FromJson(const JsonValue& json) {
    if (!json.is_object()) throw FormatException("Kit settings must be a JSON object.");
    KitSettings settings;
    ReadSection(json, "internetProbe", [&](KitScriptReader& reader) {
        settings.internetProbe.address = Address(reader);
        // The fallback is a plain false, not the present value of the field.
        settings.internetProbe.forceOffline = reader.Bool("forceOffline", false);
    });
    ReadSection(json, "remoteConfig", [&](KitScriptReader& reader) {
        ReadService(reader, settings.remoteConfig);
        settings.remoteConfig.documents = reader.Text("documents", settings.remoteConfig.documents);
    });
    ReadSection(json, "cloudDatabase", [&](KitScriptReader& reader) {
        ReadService(reader, settings.cloudDatabase);
        settings.cloudDatabase.file = reader.Text("file", settings.cloudDatabase.file);
    });
    ReadSection(json, "cloudStorage", [&](KitScriptReader& reader) {
        ReadService(reader, settings.cloudStorage);
        auto& storage = settings.cloudStorage;
        storage.folder = reader.Text("folder", storage.folder);
        storage.saveFolder = reader.Text("saveFolder", storage.saveFolder);
        storage.downloadFileName = reader.Text("downloadFileName", storage.downloadFileName);
        storage.appSecret = reader.Text("appSecret", storage.appSecret);
    });
    ReadSection(json, "geolocation", [&](KitScriptReader& reader) {
        auto& geolocation = settings.geolocation;
        geolocation.address = Address(reader);
        ReadLimits(reader, geolocation);
        geolocation.fallbackCountryCode = reader.Text("fallbackCountryCode", geolocation.fallbackCountryCode);
        geolocation.fallbackCountryName = reader.Text("fallbackCountryName", geolocation.fallbackCountryName);
    });
    ReadSection(json, "profanity", [&](KitScriptReader& reader) {
        settings.profanity.address = Address(reader);
        ReadLimits(reader, settings.profanity);
    });
    ReadSection(json, "analytics", [&](KitScriptReader& reader) {
        auto& analytics = settings.analytics;
        analytics.address = Address(reader);
        ReadLimits(reader, analytics);
        // The default environment has to be "Dev" or "Prod" itself, since Choice also checks the
        // fallback.
        analytics.environment = reader.Choice("environment", {"Dev", "Prod"}, analytics.environment);
        analytics.devProjectToken = reader.Text("devProjectToken", analytics.devProjectToken);
        analytics.prodProjectToken = reader.Text("prodProjectToken", analytics.prodProjectToken);
        analytics.integrationToken = reader.Text("integrationToken", analytics.integrationToken);
        analytics.disableAnalytics = reader.Bool("disableAnalytics", analytics.disableAnalytics);
        analytics.file = reader.Text("file", analytics.file);
    });
    // The script readers receive a null value when their section is absent.
    settings.gamesService = StandInGamesService::Script::FromJson(Section(json, "gamesService"));
    settings.playerAuthentication = StandInPlayerAuthentication::Script::FromJson(Section(json, "playerAuthentication"));
    JsonValue adMediation = Section(json, "adMediation");
    ReadAdKeys(Extract(adMediation, {"mediationProd", "mediationDev", "adAttributionProd", "adAttributionDev", "secondMediationProd",
                                     "secondMediationDev", "declareAndroidAdIdPermission", "trackingDescription", "devicesBlacklist"}),
               settings.adKeys);
    settings.adMediation = StandInAdMediation::Script::FromJson(adMediation);
    settings.consent = StandInConsent::Script::FromJson(Section(json, "consent"));
    settings.advertisingId = StandInAdvertisingId::Script::FromJson(Section(json, "advertisingId"));
    JsonValue attribution = Section(json, "attribution");
    {
        // The same split for a single member. The extracted object needs a name here because the
        // reader keeps a reference to it until Finish.
        const JsonValue keys = Extract(attribution, {"sdkKey"});
        KitScriptReader reader(keys, "attribution");
        settings.attributionSdkKey = reader.Text("sdkKey", settings.attributionSdkKey);
        reader.Finish();
    }
    settings.attribution = StandInAttribution::Script::FromJson(attribution);
    settings.notifications = StandInNotifications::Script::FromJson(Section(json, "notifications"));
    settings.review = StandInReview::Script::FromJson(Section(json, "review"));
    ReadSection(json, "haptics", [&](KitScriptReader& reader) {
        settings.hapticsSupported = reader.Bool("supported", settings.hapticsSupported);
    });
    // A section read above must also be listed here, or every document that contains it is
    // refused.
    static const char* const sections[] = {"internetProbe", "remoteConfig", "cloudDatabase", "cloudStorage", "geolocation", "profanity", "analytics", "gamesService",
                                           "playerAuthentication", "adMediation", "consent", "advertisingId", "attribution",
                                           "notifications", "review", "haptics"};
    // Runs after the sections are read, so a fault inside a known section is reported before an
    // unknown section name. Names must match exactly, including case, and an unknown section fails
    // even if it is null.
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const char* section : sections) known |= key == section;
        if (!known) throw FormatException("Kit settings have an unknown section \"" + key + "\".");
    }
    return settings;
}

// A file that cannot be opened raises FileNotFoundException, while bad content raises
// FormatException. An empty file falls in the second group, since empty text is not a JSON
// document.
KitSettings KitSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileNotFoundException("Could not find file '" + file.string() + "'.", file.string());
    std::stringstream text;
    text << in.rdbuf();
    try {
        // FromJson runs inside the try as well, so a library exception thrown while reading the
        // sections is reported with the file name too.
        return FromJson(JsonValue::parse(text.str()));
    } catch (const JsonValue::exception& e) {
        throw FormatException("Kit settings '" + file.string() + "' are not valid JSON: " + e.what());
    }
}

// Each call makes a new probe from the same settings; probes are not shared between callers.
std::shared_ptr<IInternetProbe> KitSettings::CreateInternetProbe() const { return std::make_shared<InternetProbe>(internetProbe); }

// The provider gets a probe made for this call. The latency applies to the embedded provider
// alone, the timeout and answer limit to the HTTP one. The documents path is taken relative to
// contentFolder, though an absolute path replaces the folder, as the path operator / does.
std::shared_ptr<RemoteConfigService> KitSettings::CreateRemoteConfigService(const std::filesystem::path& contentFolder) const {
    auto probe = CreateInternetProbe();
    std::shared_ptr<IRemoteConfigProvider> provider;
    if (remoteConfig.address.empty())
        provider = std::make_shared<EmbeddedRemoteConfigProvider>(contentFolder / remoteConfig.documents, probe, remoteConfig.latencyFrames);
    else
        provider = std::make_shared<HttpRemoteConfigProvider>(remoteConfig.address, probe, remoteConfig.timeoutSeconds,
                                                              static_cast<uint64_t>(remoteConfig.maxAnswerBytes));
    return RemoteConfigService::Create(std::move(provider));
}

std::shared_ptr<ICloudDatabase> KitSettings::CreateCloudDatabase(const std::filesystem::path& persistentDataFolder) const {
    // With an address set, the file and latency settings go unused, and the account file under the
    // persistent folder is passed instead.
    if (!cloudDatabase.address.empty())
        return std::make_shared<HttpCloudDatabase>(cloudDatabase.address, cloudDatabase.timeoutSeconds,
                                                   static_cast<uint64_t>(cloudDatabase.maxAnswerBytes),
                                                   persistentDataFolder / CloudDatabase::accountFile);
    EmbeddedCloudDatabase::Options options;
    const auto file = persistentDataFolder / cloudDatabase.file;
    // The error_code overload keeps a file system failure from throwing here. A folder that
    // already exists is not an error, so this can run at every start. It comes before the database
    // is made, because the file setting may name subfolders.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    options.file = file.string();
    options.latencyFrames = cloudDatabase.latencyFrames;
    return std::make_shared<EmbeddedCloudDatabase>(options);
}

std::shared_ptr<ICloudStorage> KitSettings::CreateCloudStorage(const std::filesystem::path& persistentDataFolder) const {
    // The cast to unsigned cannot wrap for settings from FromJson, where Positive has refused
    // anything below 1.
    if (!cloudStorage.address.empty()) return std::make_shared<HttpCloudStorage>(cloudStorage.address, cloudStorage.timeoutSeconds,
                                                  static_cast<uint64_t>(cloudStorage.maxAnswerBytes));
    return std::make_shared<EmbeddedCloudStorage>(persistentDataFolder / cloudStorage.folder, cloudStorage.latencyFrames);
}

}  // namespace platform

namespace platform {

// Gives a local sink just when analytics is enabled and no outside address is set; otherwise the
// result is null, which callers must expect. The caller owns the sink.
std::unique_ptr<IngestionSink> KitSettings::CreateAnalyticsSink(const std::filesystem::path& persistentDataFolder) const {
    if (!analytics.address.empty() || analytics.disableAnalytics) return nullptr;
    auto sink = std::make_unique<IngestionSink>(persistentDataFolder / analytics.file);
    // Set before the sink is handed out, so no caller holds it without its token list. Both
    // project tokens are passed, whichever environment is selected.
    sink->AcceptOnly({analytics.devProjectToken, analytics.prodProjectToken}, analytics.integrationToken);
    return sink;
}

// A configured address wins over the sink. Without one, the sink's root is returned as it stands,
// and a null sink gives an empty string. The sink is merely borrowed for the call.
std::string KitSettings::AnalyticsRoot(const IngestionSink* sink) const {
    if (analytics.address.empty()) return sink ? sink->root() : std::string();
    // Ends the address in a slash so that callers can append a relative path: a root ending in
    // "/v1" becomes "/v1/", and one already ending in "/v1/" stays as it is.
    return analytics.address.ends_with('/') ? analytics.address : analytics.address + "/";
}

}  // namespace platform
