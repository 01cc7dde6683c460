#pragma once

#include <memory>
#include <utility>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"

#include "Game/Player/IPlayerInventorySystem.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Dispensing.h"

namespace quorvex {

// The least of the rewards subsystem that a level's end needs: grants each merged item into the
// wallet of its type and key. Deferred grants change the stored amount now and leave the visible
// amount to the handle's completion; the others are immediate. The gear, trigger and allowance
// parts of a reward wait for that subsystem; a grant of one of them is logged and left out.
class StandInResourceDispenser final : public platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
public:
    static void Register(platform::ContainerBuilder& builder);

    using SquashHandler = platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>;

    StandInResourceDispenser(std::shared_ptr<IPlayerInventorySystem> inventory, std::shared_ptr<SquashHandler> squash)
        : _inventory(std::move(inventory)), _squash(std::move(squash)) {}
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override;

private:
    std::shared_ptr<IPlayerInventorySystem> _inventory;
    std::shared_ptr<SquashHandler> _squash;
};

}  // namespace quorvex
