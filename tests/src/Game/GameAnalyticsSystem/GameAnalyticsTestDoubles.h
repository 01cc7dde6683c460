#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Decimal.h"

#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"

namespace quorvex::analytics_tests {

// What the funnel was asked, in order: "event NAME", "immediate NAME", "attribution NAME",
// "super K", "user K", each with its map.
class FunnelRecorder final : public IGameAnalyticsSystem {
public:
    struct Call {
        std::string what;
        AnyMap properties;
    };
    void ResendIdentify(bool withStateUpdate) override { calls.push_back({withStateUpdate ? "resend with state" : "resend", {}}); }
    void Report(const std::string& eventName, const AnyMap& properties) override { calls.push_back({"event " + eventName, properties}); }
    void ReportImmediate(const std::string& eventName, const AnyMap& properties) override {
        calls.push_back({"immediate " + eventName, properties});
    }
    void ReportAttribution(const std::string& eventName, const AnyMap& properties) override {
        calls.push_back({"attribution " + eventName, properties});
    }
    void UpdateSuperProperty(const std::string& name, std::any) override { calls.push_back({"super " + name, {}}); }
    void UpdateUserProperty(const std::string& name, std::any) override { calls.push_back({"user " + name, {}}); }
    std::shared_ptr<IResourceConverterSystem> resourceConverterSystem() const override { return converter; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(call.what);
        return names;
    }
    std::vector<Call> calls;
    std::shared_ptr<IResourceConverterSystem> converter;
};

// A converter whose allowance is scripted; squashing hands the group back as it is.
class ScriptedConverter final : public IResourceConverterSystem {
public:
    AllowanceConvertResponse ConvertAllowance(const std::shared_ptr<IResourceItem>&, const std::shared_ptr<IResourceGroup>&) override {
        return {};
    }
    AllowanceConvertResponse ConvertAllowance(const std::string&, ResourceType, const platform::Decimal&) override { return {}; }
    std::shared_ptr<IResourceGroup> ConvertAndSquash(const std::shared_ptr<IResourceGroup>& group) override {
        ++squashed;
        return group;
    }
    std::shared_ptr<IResourceGroup> Squash(const std::shared_ptr<IResourceGroup>& group) override { return group; }
    int64_t GetAllowanceValue(const std::string&, ResourceType) override {
        if (!allowance) throw platform::KeyNotFoundException("[ResourceConverterSystem] Could no find coin allowance for area 7");
        return *allowance;
    }
    platform::Decimal RevertToAllowance(const std::string&, ResourceType, int64_t) override { return {}; }
    std::shared_ptr<IResourceGroup> CombineResourceGroups(std::span<const std::shared_ptr<IResourceGroup>>) override { return nullptr; }
    AllowanceRandomRangeConvertResponse ConvertAllowanceRandomRange(const std::shared_ptr<IResourceItem>&,
                                                                    const std::shared_ptr<IResourceGroup>&, int64_t, int64_t,
                                                                    ResourceFormatType) override {
        return {};
    }
    std::optional<int64_t> allowance = 150;
    int squashed = 0;
};

}  // namespace quorvex::analytics_tests
