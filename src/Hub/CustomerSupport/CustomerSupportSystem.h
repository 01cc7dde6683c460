#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "Hub/CustomerSupport/ICustomerSupportSystem.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The support mailbox and the two legal pages, fixed for the build.
struct CustomerSupportSettings {
    static constexpr const char* FILE_NAME = "CustomerSupport.json";

    std::string supportEmailAddress;
    std::string termsAndConditionsUrl;
    std::string privacyPolicyUrl;

    // Reads FILE_NAME in the folder; a missing file gives empty settings, a malformed one raises
    // FormatException naming the file.
    static CustomerSupportSettings Load(const std::filesystem::path& settingsFolder);
};

class CustomerSupportSystem final : public ICustomerSupportSystem {
public:
    explicit CustomerSupportSystem(CustomerSupportSettings settings) : _settings(std::move(settings)) {}

    // Over the shipped settings. Both the hub's scope and the game's register it: a level's terms
    // popup opens the legal pages with no hub scope above it.
    static void Register(platform::ContainerBuilder& builder);

    void OpenContactSupport(const std::string& subject, const std::string& body) override;
    void ShowTerms() override;
    void ShowPrivacyPolicy() override;

private:
    // A page address without a scheme is opened over https, never in clear text.
    static std::string PageAddress(const std::string& configured);
    // Only web pages: the address comes from configuration.
    static void OpenPage(const std::string& configured);
    static void Open(const std::string& url);

    CustomerSupportSettings _settings;
};

}  // namespace quorvex
