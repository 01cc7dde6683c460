/*
 * Reads the support contact settings from a JSON file and opens the mail or web page they name
 * through the platform runtime. Load turns the file into settings, the public methods build an
 * address from them, and Open hands it over.
 */
#include "Metagame/Systems/CustomerSupportSystem/CustomerSupportSystem.h"

#include "Utils/Logging/GameLogger.h"
#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/json/Json.h"
#include "platform/runtime/Runtime.h"

namespace quorvex {

namespace {

// Puts the file name before the reason, so the error tells which settings file to mend.
[[noreturn]] void Refuse(const std::string& reason) {
    throw platform::FormatException(std::string(CustomerSupportSettings::FILE_NAME) + ": " + reason);
}

// A missing member gives an empty text, while one of another type, such as a number, throws.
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
    // The file is optional: without it the settings keep their defaults.
    if (!std::filesystem::exists(path)) return settings;
    platform::JsonValue document;
    try {
        document = platform::Json::Parse(platform::File::ReadAllText(path));
    } catch (const platform::FormatException& e) {
        // Thrown again through Refuse because the parser's own message does not get the file name
        // otherwise.
        Refuse(e.Message());
    }
    if (!document.is_object()) Refuse("the settings must be an object");
    settings.supportEmailAddress = ReadText(document, "supportEmailAddress");
    settings.termsAndConditionsUrl = ReadText(document, "termsAndConditionsUrl");
    settings.privacyPolicyUrl = ReadText(document, "privacyPolicyUrl");
    return settings;
}

void CustomerSupportSystem::OpenContactSupport(const std::string& subject, const std::string& body) {
    std::string link = "mailto:" + _settings.supportEmailAddress;
    // The question mark is added only when a field follows: subject \"Hi\" and body \"Bug\" give
    // \"?subject=Hi&body=Bug\".
    if (!subject.empty() || !body.empty()) link += "?";
    if (!subject.empty()) link += "subject=" + subject + "&";
    if (!body.empty()) link += "body=" + body;
    Open(link);
}

void CustomerSupportSystem::ShowTerms() { Open(PageAddress(_settings.termsAndConditionsUrl)); }

void CustomerSupportSystem::ShowPrivacyPolicy() { Open(PageAddress(_settings.privacyPolicyUrl)); }

std::string CustomerSupportSystem::PageAddress(const std::string& configured) {
    return configured.starts_with("http") ? configured : "https://" + configured;
}

void CustomerSupportSystem::Open(const std::string& url) {
    // A refused address is logged and not thrown, so the caller carries on.
    if (!platform::Runtime::Current().OpenURL(url)) GameLogger::LogError("[CustomerSupportSystem] Could not open \"" + url + "\"");
}

}  // namespace quorvex
