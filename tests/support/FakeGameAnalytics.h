#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Data/AnyMap.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"

namespace fakes {

// The game analytics funnel as a log: every reported event with its properties, in order, and
// how often the identity was sent again. Property updates are not kept.
class GameAnalytics final : public quorvex::IGameAnalyticsSystem {
public:
    std::vector<std::pair<std::string, quorvex::AnyMap>> events;
    int resends = 0;

    void Report(const std::string& eventName, const quorvex::AnyMap& properties) override {
        events.emplace_back(eventName, properties);
    }
    void ResendIdentify(bool) override { ++resends; }
    void UpdateSuperProperty(const std::string&, std::any) override {}
    void UpdateUserProperty(const std::string&, std::any) override {}

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.first);
        return names;
    }
    // The properties of every event of the name, in order.
    std::vector<quorvex::AnyMap> Named(const std::string& name) const {
        std::vector<quorvex::AnyMap> found;
        for (const auto& [eventName, properties] : events)
            if (eventName == name) found.push_back(properties);
        return found;
    }
    // The properties of the first event of the name.
    const quorvex::AnyMap& Of(const std::string& name) const {
        for (const auto& event : events)
            if (event.first == name) return event.second;
        throw std::out_of_range("no event " + name);
    }
};

}  // namespace fakes
