/*
 * Answers text lookups from a table in memory and tells listeners when the table or the active
 * language changes. Construction picks the starting language from the device, and remote rows can
 * be merged in later. The request handlers are thin: they add the active language, a fallback key
 * or batching, then use the same methods as direct callers. A lookup that finds no row returns a
 * fixed marker text and is reported to analytics if the key is not empty.
 */
#include "App/Localization/LocalizationService.h"

#include <utility>

#include "Data/AvailableLanguages.h"
#include "Utils/Logging/GameLogger.h"
#include "platform/compat/Text.h"

namespace quorvex {

LocalizationService::LocalizationService(Dictionary dictionary, std::shared_ptr<DeviceInfoHandler> deviceInfo,
                                         std::shared_ptr<platform::IPublisher<LanguageChangedMessage>> languageChanged,
                                         std::shared_ptr<AnalyticsHandler> analytics)
    : _dictionary(std::move(dictionary)),
      _deviceInfo(std::move(deviceInfo)),
      _languageChanged(std::move(languageChanged)),
      _analytics(std::move(analytics)) {
    // Needs the device handler and the publisher already in place, as both are called here without
    // a null check.
    SetActiveLanguage(GetDeviceLanguageIfValidOrDefault());
    _languageChanged->Publish(LanguageChangedMessage{});
}

// Lists the languages that have a field in Language; any other number gives false.
bool LocalizationService::IsAvailable(int32_t language) {
    switch (static_cast<AvailableLanguages>(language)) {
        case AvailableLanguages::English:
        case AvailableLanguages::French:
        case AvailableLanguages::German:
        case AvailableLanguages::Indonesian:
        case AvailableLanguages::Italian:
        case AvailableLanguages::Portuguese:
        case AvailableLanguages::Romanian:
        case AvailableLanguages::Spanish:
            return true;
    }
    return false;
}

const std::string& LocalizationService::TextOf(const Language& entry, int32_t language) {
    const std::string* text = nullptr;
    switch (static_cast<AvailableLanguages>(language)) {
        case AvailableLanguages::French: text = &entry.French; break;
        case AvailableLanguages::German: text = &entry.German; break;
        case AvailableLanguages::Indonesian: text = &entry.Indonesian; break;
        case AvailableLanguages::Italian: text = &entry.Italian; break;
        case AvailableLanguages::Portuguese: text = &entry.Portuguese; break;
        case AvailableLanguages::Romanian: text = &entry.Romanian; break;
        case AvailableLanguages::Spanish: text = &entry.Spanish; break;
        case AvailableLanguages::English: break;
    }
    // English stands in both for an unlisted language and for an empty translation: with French ""
    // and English "Play", a French lookup gives "Play". The result refers into entry and is valid
    // only as long as that row.
    return text && !text->empty() ? *text : entry.English;
}

std::string LocalizationService::GetLocalized(const std::string& key, int32_t language) {
    if (auto found = _dictionary.find(key); found != _dictionary.end()) return TextOf(found->second, language);
    // Reached only when the table has no row for the key; an empty key is logged locally and not
    // sent to analytics.
    if (key.empty()) GameLogger::LogWarning("[LocalizationService] Trying to localize a key that is empty or null!");
    else ReportUndefined(key);
    return UndefinedText;
}

// Nothing remembers earlier reports, so each failed lookup of a key sends another event.
void LocalizationService::ReportUndefined(const std::string& key) {
    if (!_analytics) return;
    AnalyticsReportEventRequest report;
    report.eventName = "Undefined string";
    report.properties["string_key"] = key;
    report.immediate = false;
    _analytics->Invoke(report);
}

void LocalizationService::SetActiveLanguage(int32_t language) {
    // Stored without a check against IsAvailable; with an unlisted number, lookups give the
    // English texts.
    _activeLanguage = language;
    _languageChanged->Publish(LanguageChangedMessage{});
}

int32_t LocalizationService::GetDeviceLanguageIfValidOrDefault() {
    int32_t device = _deviceInfo->Invoke(DeviceInfoRequest{}).deviceLanguage;
    return IsAvailable(device) ? device : DEFAULT_LANGUAGE;
}

bool LocalizationService::HasLocalized(const std::string& key) const { return _dictionary.contains(key); }

void LocalizationService::PatchLanguageDictionary(const std::map<std::string, Language>& locXData) {
    // A patch row replaces the whole old row, so texts it leaves empty are not filled from the old
    // one. Keys absent from the patch keep their rows.
    for (const auto& [key, language] : locXData) _dictionary[key] = language;
    // Sent once after the loop, so listeners that look texts up again see the complete patch.
    _languageChanged->Publish(LanguageChangedMessage{});
}

LocalizedStringResponse LocalizationService::Invoke(const LocalizedStringRequest& request) {
    // The fallback is used only if it is not blank and the main key has no row. Testing with
    // HasLocalized first avoids reporting the main key as undefined; if the fallback is missing
    // too, that one is reported.
    bool useFallback = request.fallbackKey && !platform::Text::Trim(*request.fallbackKey).empty() &&
                       !HasLocalized(request.key);
    return {GetLocalized(useFallback ? *request.fallbackKey : request.key, _activeLanguage)};
}

LocalizedBatchResponse LocalizationService::Invoke(const LocalizedBatchRequest& request) {
    LocalizedBatchResponse response;
    for (const auto& key : request.keys) {
        // A key repeated in the request is looked up once, so an unknown one is also reported only
        // once per batch.
        if (!response.results.contains(key)) response.results.emplace(key, GetLocalized(key, _activeLanguage));
    }
    return response;
}

LocalizationGetActiveLanguageResponse LocalizationService::Invoke(const LocalizationGetActiveLanguageRequest&) {
    // The second value is worked out afresh from the device and may differ from the active
    // language.
    return {_activeLanguage, GetDeviceLanguageIfValidOrDefault()};
}

LocalizationSetActiveLanguageResponse LocalizationService::Invoke(const LocalizationSetActiveLanguageRequest& request) {
    SetActiveLanguage(request.activeLanguage);
    return {};
}

PatchLocalizationDictionaryResponse LocalizationService::Invoke(const PatchLocalizationDictionaryRequest& request) {
    PatchLanguageDictionary(request.locXData);
    return {};
}

}  // namespace quorvex
