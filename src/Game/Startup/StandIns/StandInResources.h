#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "Game/Player/IPlayerInventorySystem.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Dispensing.h"

// The least of the rewards subsystem that a level's end needs: like items merged, and grants into
// the profile's wallets. The gear, trigger and allowance parts of a reward wait for that
// subsystem; a grant of one of them is logged and left out.
namespace quorvex {

// Merges the items of a group and of its child groups by resource type and key into one plain
// group, in first-seen order; the given group and its items are left as they are.
class StandInResourceSquash final : public platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse> {
public:
    ResourceSquashConvertResponse Invoke(const ResourceSquashConvertRequest& request) override;
};

// Grants each merged item into the wallet of its type and key. Deferred grants change the stored
// amount now and leave the visible amount to the handle's completion; the others are immediate.
class StandInResourceDispenser final : public platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse> {
public:
    explicit StandInResourceDispenser(std::shared_ptr<IPlayerInventorySystem> inventory) : _inventory(std::move(inventory)) {}
    ResourceDispenseResponse Invoke(const ResourceDispenseRequest& request) override;

private:
    std::shared_ptr<IPlayerInventorySystem> _inventory;
    StandInResourceSquash _squash;
};

}  // namespace quorvex
