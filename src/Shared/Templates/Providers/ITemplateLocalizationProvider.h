/*
 * Lets template code turn a key into localized text without knowing its source.
 */
#pragma once

#include <string>

namespace quorvex {

class ITemplateLocalizationProvider {
public:
    virtual ~ITemplateLocalizationProvider() = default;

    virtual std::string GetLocalized(const std::string& key) = 0;
};

}  // namespace quorvex
