/*
 * Declares the localisation service, which other code reaches through ILocalizationService or
 * through five request types. Both routes share one table and one active language. The constructor
 * already queries the device and publishes a change, so its collaborators must be ready to be
 * called by then.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "App/Localization/ILocalizationService.h"
#include "Data/Language.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/App/DeviceIdentification.h"
#include "Messages/App/Localization.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Keeps the localisation table (built-in texts patched with remote ones) and the active
// language, answers lookups, and announces every change of either.
class LocalizationService final
    : public ILocalizationService,
      public platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>,
      public platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>,
      public platform::IRequestHandler<LocalizationGetActiveLanguageRequest, LocalizationGetActiveLanguageResponse>,
      public platform::IRequestHandler<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse>,
      public platform::IRequestHandler<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse> {
public:
    using Dictionary = std::map<std::string, Language>;
    using DeviceInfoHandler = platform::IRequestHandler<DeviceInfoRequest, DeviceInfoResponse>;
    using AnalyticsHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;

    // Used when the device reports a language that IsAvailable rejects.
    static constexpr int32_t DEFAULT_LANGUAGE = 10;
    // Returned in place of a text when a key has no row, so callers always get a string to show.
    static constexpr const char* UndefinedText = "$_UNDEFINED_$";

    // The analytics handler may be null; then unknown keys are not reported.
    LocalizationService(Dictionary dictionary, std::shared_ptr<DeviceInfoHandler> deviceInfo,
                        std::shared_ptr<platform::IPublisher<LanguageChangedMessage>> languageChanged,
                        std::shared_ptr<AnalyticsHandler> analytics);

    // Uses the language passed in, not the active one; the request handlers pass the active one
    // themselves.
    std::string GetLocalized(const std::string& key, int32_t language) override;
    // Announces a change even when the language is the same as before.
    void SetActiveLanguage(int32_t language) override;
    int32_t GetDeviceLanguageIfValidOrDefault() override;
    int32_t GetActiveLanguage() override { return _activeLanguage; }

    // Tells only whether the key has a row; its texts may still be empty.
    bool HasLocalized(const std::string& key) const;
    // Adds new keys and overwrites existing ones; it cannot remove any.
    void PatchLanguageDictionary(const std::map<std::string, Language>& locXData);

    LocalizedStringResponse Invoke(const LocalizedStringRequest& request) override;
    LocalizedBatchResponse Invoke(const LocalizedBatchRequest& request) override;
    LocalizationGetActiveLanguageResponse Invoke(const LocalizationGetActiveLanguageRequest& request) override;
    LocalizationSetActiveLanguageResponse Invoke(const LocalizationSetActiveLanguageRequest& request) override;
    PatchLocalizationDictionaryResponse Invoke(const PatchLocalizationDictionaryRequest& request) override;

private:
    static bool IsAvailable(int32_t language);
    // Returns a reference into entry, so a temporary must not be passed if the result is kept.
    static const std::string& TextOf(const Language& entry, int32_t language);
    void ReportUndefined(const std::string& key);

    // Owned copy of the table; patches change it and not the source it was built from.
    Dictionary _dictionary;
    // The constructor replaces this initial value with the device's language or the default.
    int32_t _activeLanguage = DEFAULT_LANGUAGE;
    // Asked again on each device language query; the answer is not cached.
    std::shared_ptr<DeviceInfoHandler> _deviceInfo;
    std::shared_ptr<platform::IPublisher<LanguageChangedMessage>> _languageChanged;
    std::shared_ptr<AnalyticsHandler> _analytics;
};

}  // namespace quorvex
