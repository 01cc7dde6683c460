/*
 * Declares a converter service whose one query is read from the startup profile it shares.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/ContainerBuilder.h"

#include "Game/Player/IStartupProfile.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"

namespace quorvex {

// The allowance is the profile's own coin allowance.
class StandInResourceConverterSystem final : public IResourceConverterSystem {
public:
    static void Register(platform::ContainerBuilder& builder);

    explicit StandInResourceConverterSystem(std::shared_ptr<IStartupProfile> profile) : _profile(std::move(profile)) {}
    // The id plays no part in the result: two different ids get the same amount, and an unknown
    // one is not an error.
    int64_t GetAllowanceValue(const std::string& allowanceId) override;

private:
    std::shared_ptr<IStartupProfile> _profile;
};

}  // namespace quorvex
