/*
 * Stands in for the resource converter in analytics tests, so that the code under test gets
 * scripted answers and does no real conversion. A test sets the allowance first; the value lookup
 * then returns it, or throws once the optional has been emptied. ConvertAndSquash counts its calls
 * and passes the caller's own pointer through, so a test can compare the group by identity.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Decimal.h"

#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "support/FakeGameAnalytics.h"

namespace quorvex::analytics_tests {

// The funnel as a call log, under the name the hub tests know it by.
using FunnelRecorder = fakes::GameAnalytics;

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
    // The id and the type are ignored: the scripted number answers for every resource. Resetting
    // `allowance` is how a test reaches the failure path, and the area in the message is fixed
    // text.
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
    // Counts ConvertAndSquash alone; Squash passes its group through without touching it.
    int squashed = 0;
};

}  // namespace quorvex::analytics_tests
