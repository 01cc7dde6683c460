#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"

#include "Messages/Resource/Conversion.h"

namespace quorvex {

// The least of the rewards subsystem that a level's end needs: merges the items of a group and of
// its child groups by resource type and key into one plain group, in first-seen order; the given
// group and its items are left as they are.
class StandInResourceSquash final : public platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse> {
public:
    static void Register(platform::ContainerBuilder& builder);

    ResourceSquashConvertResponse Invoke(const ResourceSquashConvertRequest& request) override;
};

}  // namespace quorvex
