/*
 * Sends the player to the mail app or the browser, using addresses read from one JSON settings
 * file. Register's factory passes Load's result to the singleton, which keeps those settings for
 * its lifetime. Mail links go straight to Open, while the two legal pages first pass through
 * PageAddress and the web link check in OpenPage.
 */
#include "Hub/CustomerSupport/CustomerSupportSystem.h"

#include "Utils/Logging/GameLogger.h"
#include "Utils/StringExtension.h"
#include "platform/Exceptions.h"
#include "platform/di/IObjectResolver.h"
#include "platform/io/File.h"
#include "platform/json/Json.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {

namespace {

// Errors in the file's content leave Load as one exception type with the file named in front.
[[noreturn]] void Refuse(const std::string& reason) {
    throw platform::FormatException(std::string(CustomerSupportSettings::FILE_NAME) + ": " + reason);
}

// A missing member reads as an empty text, while one of another type, such as a number, is
// refused.
std::string ReadText(const platform::JsonValue& document, const char* name) {
    const auto* member = platform::Json::Find(document, name);
    if (!member) return {};
    if (!member->is_string()) Refuse("\"" + std::string(name) + "\" must be a text");
    return member->get<std::string>();
}

}  // namespace

CustomerSupportSettings CustomerSupportSettings::Load(const std::filesystem::path& settingsFolder) {
    CustomerSupportSettings settings;
    const auto path = settingsFolder / FILE_NAME;
    if (!std::filesystem::exists(path)) return settings;
    platform::JsonValue document;
    try {
        document = platform::Json::Parse(platform::File::ReadAllText(path));
    } catch (const platform::FormatException& e) {
        Refuse(e.Message());
    }
    // An array or a bare number is valid JSON too, so it is turned away before any member is
    // looked up.
    if (!document.is_object()) Refuse("the settings must be an object");
    settings.supportEmailAddress = ReadText(document, "supportEmailAddress");
    settings.termsAndConditionsUrl = ReadText(document, "termsAndConditionsUrl");
    settings.privacyPolicyUrl = ReadText(document, "privacyPolicyUrl");
    return settings;
}

void CustomerSupportSystem::OpenContactSupport(const std::string& subject, const std::string& body) {
    std::string link = "mailto:" + _settings.supportEmailAddress;
    // Either text alone needs the question mark. Subject Hi with body Yo gives
    // ?subject=Hi&body=Yo; with both empty the link ends after the address.
    if (!subject.empty() || !body.empty()) link += "?";
    if (!subject.empty()) link += "subject=" + subject + "&";
    if (!body.empty()) link += "body=" + body;
    Open(link);
}

void CustomerSupportSystem::Register(platform::ContainerBuilder& builder) {
    builder
        .Register<CustomerSupportSystem>(platform::Lifetime::Singleton,
                                         [](platform::IObjectResolver&) {
                                             return std::make_shared<CustomerSupportSystem>(CustomerSupportSettings::Load(
                                                 platform::Runtime::Current().packageDataFolder() / "Settings"));
                                         })
        .As<ICustomerSupportSystem>();
}

void CustomerSupportSystem::ShowTerms() { OpenPage(_settings.termsAndConditionsUrl); }

void CustomerSupportSystem::ShowPrivacyPolicy() { OpenPage(_settings.privacyPolicyUrl); }

void CustomerSupportSystem::OpenPage(const std::string& configured) {
    const auto url = PageAddress(configured);
    // The check runs on the completed address, so a setting without a scheme is judged as the
    // https link that would be opened.
    if (!StringExtension::IsWebLink(url)) {
        GameLogger::LogWarning("[CustomerSupportSystem] Not a web page, not opened: \"" + url + "\"");
        return;
    }
    Open(url);
}

std::string CustomerSupportSystem::PageAddress(const std::string& configured) {
    return configured.starts_with("http") ? configured : "https://" + configured;
}

void CustomerSupportSystem::Open(const std::string& url) {
    // A failed opening is only logged; callers get no result back.
    if (!platform::Runtime::Current().OpenURL(url)) GameLogger::LogError("[CustomerSupportSystem] Could not open \"" + url + "\"");
}

}  // namespace quorvex
