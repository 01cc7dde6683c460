#pragma once

#include <any>
#include <string>
#include <utility>

#include "App/Analytics/IAnalyticsReporter.h"

namespace quorvex {

// Writes every analytics call to the game's log, at information level, and sends nothing.
class ConsoleAnalyticsReporter final : public IAnalyticsReporter {
public:
    explicit ConsoleAnalyticsReporter(std::string reporterName) : _reporterName(std::move(reporterName)) {}

    std::string Name() const override { return _reporterName; }
    void Identify(const std::string& distinctId, const AnyMap& userProperties, const AnyMap& superProperties) override;
    void ReportEvent(const std::string& eventName, const AnyMap* eventProperties, const AnyMap* superProperties,
                     bool immediate) override;
    void SetUserProperty(const std::string& propertyName, const std::any& value) override;
    void UnsetUserProperty(const std::string& propertyName) override;
    void Reset() override {}
    void Flush() override {}
    void Dispose() override {}

    // "key=value" per entry not among the excluded keys, separated by ", ".
    static void AppendProperties(std::string& builder, const AnyMap* properties, const AnyMap* excluded);
    // A property value as the log shows it: texts as they are, True/False, invariant numbers,
    // lists in brackets, maps in braces; an absent value is the empty text.
    static std::string TextOf(const std::any& value);

private:
    std::string _stringBuilder;
    std::string _reporterName;
};

}  // namespace quorvex
