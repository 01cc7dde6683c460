#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/di/ContainerBuilder.h"

#include "Contracts/ISellXStorage.h"
#include "SellX/SellXStateSystem/ISellXStateSystem.h"

namespace quorvex {

// The campaign states are the stored JSON list, read once at creation; anything else, an empty list.
class StandInSellXStateSystem final : public ISellXStateSystem {
public:
    static void Register(platform::ContainerBuilder& builder);

    explicit StandInSellXStateSystem(std::shared_ptr<ISellXStorage> storage);
    void Clear() override { _states.clear(); }
    // The stored states, one JSON text each.
    const std::vector<std::string>& states() const { return _states; }

private:
    std::vector<std::string> _states;
};

}  // namespace quorvex
