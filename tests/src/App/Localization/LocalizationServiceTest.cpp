/*
 * Checks how the localisation service picks its language, looks up texts, reports missing keys and
 * announces changes, and how the scriptable source builds its table. Fakes stand in for the
 * device, the change publisher and analytics, and they record what reaches them, so tests can
 * count announcements and reports. Constructing the service already publishes announcements, which
 * later counts have to include or clear. The last tests cover duplicate keys in the source and the
 * completeness of the table that ships with the content.
 */
#include "App/Localization/LocalizationService.h"

#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "App/Localization/ExtendedLocalizationScriptableSource.h"
#include "support/FakeHandlers.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/RepoContent.h"

using namespace quorvex;

namespace quorvex::tests::LocalizationServiceTest {

namespace {

// The service takes languages as plain integers. Japanese serves here as a language it does not
// offer.
constexpr int32_t English = 10, French = 14, German = 15, Japanese = 22, Spanish = 34;

// The fakes are shared with the service and outlive the call to Make, so a test can read what they
// recorded afterwards.
struct Fixture {
    std::shared_ptr<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>> device =
        std::make_shared<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>>();
    std::shared_ptr<fakes::Publisher<LanguageChangedMessage>> changed =
        std::make_shared<fakes::Publisher<LanguageChangedMessage>>();
    std::shared_ptr<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>> analytics =
        std::make_shared<fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>>();

    explicit Fixture(int32_t deviceLanguage = English) { SetDevice(deviceLanguage); }
    void SetDevice(int32_t language) {
        // Captures the language by value, because the lambda runs long after SetDevice has
        // returned.
        device->answer = [language](const DeviceInfoRequest&) {
            DeviceInfoResponse response;
            response.deviceLanguage = language;
            return response;
        };
    }
    std::unique_ptr<LocalizationService> Make(LocalizationService::Dictionary table = Table(), bool withAnalytics = true) {
        return std::make_unique<LocalizationService>(std::move(table), device, changed,
                                                     withAnalytics ? analytics : nullptr);
    }
    // Both entries are incomplete on purpose: the first has no German, to exercise the fallback to
    // English, and the second has no English, to show what happens when that fallback is empty as
    // well.
    static LocalizationService::Dictionary Table() {
        Language ok;
        ok.English = "OK";
        ok.French = "D'accord";
        Language onlyGerman;
        onlyGerman.German = "Nur Deutsch";
        return {{"GENERIC.OK", ok}, {"ONLY.GERMAN", onlyGerman}};
    }
};

std::string Localize(LocalizationService& service, std::string key, std::optional<std::string> fallback = {}) {
    LocalizedStringRequest request(std::move(key));
    request.fallbackKey = std::move(fallback);
    // The service implements several request handlers; the cast selects the one for a single
    // string.
    return static_cast<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>&>(service)
        .Invoke(request)
        .localizedText;
}

}  // namespace

// Japanese is not offered, and 42 and -1 match no language used here, so those three start in
// English.
TEST(LocalizationService, StartsInTheDeviceLanguageWhenOfferedElseEnglish) {
    struct Case {
        int32_t device;
        int32_t expected;
    } cases[] = {{German, German}, {Spanish, Spanish}, {Japanese, English}, {42, English}, {-1, English}};
    for (const auto& c : cases) {
        Fixture fixture(c.device);
        auto service = fixture.Make();
        EXPECT_EQ(service->GetActiveLanguage(), c.expected) << c.device;
        auto answer = static_cast<platform::IRequestHandler<LocalizationGetActiveLanguageRequest,
                                                            LocalizationGetActiveLanguageResponse>&>(*service)
                          .Invoke({});
        EXPECT_EQ(answer.activeLanguage, c.expected);
        // The answer gives the language that was settled on, not the raw value from the device: a
        // device reporting Japanese, 22, comes back as English, 10.
        EXPECT_EQ(answer.deviceLanguage, c.expected);
        EXPECT_EQ(fixture.changed->published.size(), 2u);
    }
}

TEST(LocalizationService, TextOfTheLanguageFallsBackToEnglish) {
    Fixture fixture;
    auto service = fixture.Make();
    struct Case {
        const char* key;
        int32_t language;
        // A key that exists but has neither the wanted text nor an English one gives an empty
        // string. The placeholder is kept for keys that are not in the table.
        const char* expected;
    } cases[] = {
        {"GENERIC.OK", French, "D'accord"}, {"GENERIC.OK", German, "OK"},   {"GENERIC.OK", Japanese, "OK"},
        {"GENERIC.OK", English, "OK"},      {"ONLY.GERMAN", German, "Nur Deutsch"},
        {"ONLY.GERMAN", English, ""},       {"ONLY.GERMAN", French, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(service->GetLocalized(c.key, c.language), c.expected) << c.key << " " << c.language;
}

TEST(LocalizationService, UnknownKeysGiveThePlaceholderAndAreReportedOnce) {
    Fixture fixture;
    auto service = fixture.Make();
    GameLoggerCapture log;

    EXPECT_EQ(Localize(*service, "NOT.THERE"), "$_UNDEFINED_$");
    ASSERT_EQ(fixture.analytics->requests.size(), 1u);
    const auto& report = fixture.analytics->requests[0];
    EXPECT_EQ(report.eventName, "Undefined string");
    EXPECT_FALSE(report.immediate);
    ASSERT_EQ(report.properties.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(report.properties.at("string_key")), "NOT.THERE");
    // An unknown key goes to analytics and is not logged as a warning. The empty key below does
    // the reverse: one warning and no new report.
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());

    EXPECT_EQ(Localize(*service, ""), "$_UNDEFINED_$");
    EXPECT_EQ(fixture.analytics->requests.size(), 1u);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"[LocalizationService] Trying to localize a key that is empty or null!"});

    // Without an analytics handler the lookup must skip the report and still return the
    // placeholder.
    auto silent = fixture.Make(Fixture::Table(), false);
    EXPECT_EQ(silent->GetLocalized("NOT.THERE", English), "$_UNDEFINED_$");
}

TEST(LocalizationService, FallbackKeyServesOnlyForAMissingKey) {
    Fixture fixture;
    auto service = fixture.Make();
    // The key exists, so the fallback is not used, even though it names a valid entry.
    EXPECT_EQ(Localize(*service, "GENERIC.OK", "ONLY.GERMAN"), "OK");
    EXPECT_EQ(Localize(*service, "MISSING", "GENERIC.OK"), "OK");
    // A lookup rescued by its fallback is not reported as missing.
    EXPECT_TRUE(fixture.analytics->requests.empty());

    // A fallback of blanks and tabs counts as none. The report then names the key that was asked
    // for, not the fallback.
    EXPECT_EQ(Localize(*service, "MISSING", " \t"), "$_UNDEFINED_$");
    ASSERT_EQ(fixture.analytics->requests.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(fixture.analytics->requests[0].properties.at("string_key")), "MISSING");
}

TEST(LocalizationService, BatchAnswersEachKeyOnceInTheActiveLanguage) {
    Fixture fixture(French);
    auto service = fixture.Make();
    auto& batch = static_cast<platform::IRequestHandler<LocalizedBatchRequest, LocalizedBatchResponse>&>(*service);
    auto answer = batch.Invoke({{"GENERIC.OK", "GENERIC.OK", "MISSING"}});
    // Results are keyed by the string key, so the repeated "GENERIC.OK" collapses into one entry,
    // and a missing key appears with the placeholder instead of being dropped.
    EXPECT_EQ(answer.results, (std::map<std::string, std::string>{{"GENERIC.OK", "D'accord"}, {"MISSING", "$_UNDEFINED_$"}}));
    EXPECT_EQ(fixture.analytics->requests.size(), 1u);
    EXPECT_TRUE(batch.Invoke({}).results.empty());
}

TEST(LocalizationService, SettingALanguageStoresItUncheckedAndAnnouncesIt) {
    Fixture fixture;
    auto service = fixture.Make();
    static_cast<platform::IRequestHandler<LocalizationSetActiveLanguageRequest, LocalizationSetActiveLanguageResponse>&>(
        *service)
        .Invoke({French});
    EXPECT_EQ(service->GetActiveLanguage(), French);
    EXPECT_EQ(Localize(*service, "GENERIC.OK"), "D'accord");
    // Accepted as it is, although the same value from the device would have been replaced by
    // English at the start. Lookups still work because the text falls back to English.
    service->SetActiveLanguage(Japanese);
    EXPECT_EQ(service->GetActiveLanguage(), Japanese);
    EXPECT_EQ(Localize(*service, "GENERIC.OK"), "OK");
    // Two announcements come from construction, and the two language changes add one each: 2 + 2 =
    // 4.
    EXPECT_EQ(fixture.changed->published.size(), 4u);
}

TEST(LocalizationService, PatchReplacesWholeEntriesAndAddsNewOnesWithOneAnnouncement) {
    Fixture fixture(French);
    auto service = fixture.Make();
    // Removes the announcements made by construction, so the count at the end belongs to the patch
    // alone.
    fixture.changed->published.clear();
    Language patched;
    // Only English is filled in. Since the patch replaces the whole entry, the old "D'accord" is
    // lost and a French lookup falls back to "Okay"; a merge field by field would have kept it.
    patched.English = "Okay";
    Language added;
    added.English = "New";
    added.French = "Nouveau";
    static_cast<platform::IRequestHandler<PatchLocalizationDictionaryRequest, PatchLocalizationDictionaryResponse>&>(
        *service)
        .Invoke({{{"GENERIC.OK", patched}, {"NEW.KEY", added}}});

    EXPECT_EQ(Localize(*service, "GENERIC.OK"), "Okay");
    EXPECT_EQ(Localize(*service, "NEW.KEY"), "Nouveau");
    EXPECT_TRUE(service->HasLocalized("NEW.KEY"));
    // Empty rather than the placeholder, which shows that the patch left this entry in the table.
    EXPECT_EQ(Localize(*service, "ONLY.GERMAN"), "");
    // Two entries were patched, but listeners are told once.
    EXPECT_EQ(fixture.changed->published.size(), 1u);
}

TEST(ExtendedLocalizationScriptableSource, FirstEntryOfAKeyWins) {
    ExtendedLocalizationScriptableSource source;
    auto english = [](std::string text) {
        Language language;
        language.English = std::move(text);
        return language;
    };
    source._entries = {{"B", english("first")}, {"A", english("a")}, {"B", english("second")}};
    auto table = source.GetDictionary();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table["B"].English, "first");

    source.SortAlphabetically();
    EXPECT_EQ(source._entries[0].key, "A");
    // The sort must keep equal keys in their original order. The entries become "A", "B" with
    // "first", "B" with "second"; swapping the last two would change which text wins in the
    // dictionary.
    EXPECT_EQ(source._entries[1].language.English, "first");
}

TEST(ExtendedLocalizationScriptableSource, BuiltInTableHoldsTheErrorDialogTextsInEveryLanguage) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto source = platform::BuiltinAssets::Load<ExtendedLocalizationScriptableSource>("App/ExtendedLocalizationScriptableSource");
    ASSERT_FALSE(source.IsNull());
    auto table = source->GetDictionary();
    for (const char* key : {"SYSTEM.EXCEPTION", "SYSTEM.GENERIC_ERROR", "GENERIC.RESTART", "SYSTEM.SAVE_EXCEPTION_TITLE",
                            "SYSTEM.SAVE_EXCEPTION_MESSAGE", "GAME.POPUP.SETTINGS.PLAYERID", "GENERIC.FREE"}) {
        // Checked before the subscript below, which would insert an empty entry for a missing key
        // and turn one clear failure into eight vague ones.
        ASSERT_TRUE(table.contains(key)) << key;
        const Language& texts = table[key];
        // Iterates over pointers to the fields, so the texts are not copied. An empty field counts
        // as a failure because the lookup would quietly show English instead.
        for (const std::string* text : {&texts.English, &texts.French, &texts.German, &texts.Italian, &texts.Portuguese,
                                        &texts.Romanian, &texts.Spanish, &texts.Indonesian}) {
            EXPECT_FALSE(text->empty()) << key;
        }
    }
}

}  // namespace quorvex::tests::LocalizationServiceTest
