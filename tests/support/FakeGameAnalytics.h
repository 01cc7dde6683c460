#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/messaging/IRequestHandler.h"

#include "Data/AnyMap.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Messages/Analytics/GameAnalytics.h"

namespace fakes {

// The game analytics funnel as a log, also answering the analytics request road.
// `events` keeps every event reported (queued, immediate or by request) with its properties, in
// order; `calls` keeps every call in order as "event NAME", "immediate NAME", "attribution NAME",
// "request NAME", "super KEY", "user KEY", "resend" or "resend with state", with the event's map.
class GameAnalytics final
    : public quorvex::IGameAnalyticsSystem,
      public platform::IRequestHandler<quorvex::GameAnalyticsRequest, quorvex::GameAnalyticsResponse> {
public:
    struct Call {
        std::string what;
        quorvex::AnyMap properties;
    };

    std::vector<std::pair<std::string, quorvex::AnyMap>> events;
    std::vector<Call> calls;
    int resends = 0;
    // What the catalogue converts reward groups with; none leaves them as given.
    std::shared_ptr<quorvex::IResourceConverterSystem> converter;

    void Report(const std::string& eventName, const quorvex::AnyMap& properties) override {
        events.emplace_back(eventName, properties);
        calls.push_back({"event " + eventName, properties});
    }
    void ReportImmediate(const std::string& eventName, const quorvex::AnyMap& properties) override {
        events.emplace_back(eventName, properties);
        calls.push_back({"immediate " + eventName, properties});
    }
    void ReportAttribution(const std::string& eventName, const quorvex::AnyMap& properties) override {
        calls.push_back({"attribution " + eventName, properties});
    }
    void ResendIdentify(bool withStateUpdate) override {
        ++resends;
        calls.push_back({withStateUpdate ? "resend with state" : "resend", {}});
    }
    void UpdateSuperProperty(const std::string& name, std::any) override { calls.push_back({"super " + name, {}}); }
    void UpdateUserProperty(const std::string& name, std::any) override { calls.push_back({"user " + name, {}}); }
    std::shared_ptr<quorvex::IResourceConverterSystem> resourceConverterSystem() const override { return converter; }

    quorvex::GameAnalyticsResponse Invoke(const quorvex::GameAnalyticsRequest& request) override {
        events.emplace_back(request.eventName, request.eventProperties);
        calls.push_back({"request " + request.eventName, request.eventProperties});
        return {};
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.first);
        return names;
    }
    // What every call was, in order ("event NAME", ...).
    std::vector<std::string> CallNames() const {
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(call.what);
        return names;
    }
    // Each event as "NAME key=value ...", for events whose properties are all strings.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& [eventName, properties] : events) {
            std::string line = eventName;
            for (const auto& [key, value] : properties) line += " " + key + "=" + std::any_cast<std::string>(value);
            lines.push_back(std::move(line));
        }
        return lines;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) count += event.first == name;
        return count;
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
    // The properties of the last event of the name, or null.
    const quorvex::AnyMap* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == name) return &it->second;
        return nullptr;
    }
};

}  // namespace fakes
