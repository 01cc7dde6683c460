#pragma once

#include <memory>
#include <utility>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/ads/IAdvertisingIdClient.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdvertisingIDService.h"
#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// On Android, the advertising id and its limit-tracking choice become the user property "GAID"
// and the super property "GAID_status" ("AUTHORIZED", "DENIED", or "UNKNOWN" when the lookup fails).
class StandInAdvertisingIDService final : public IAdvertisingIDService {
public:
    using SetPropertyHandler = platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>;

    static void Register(platform::ContainerBuilder& builder);

    StandInAdvertisingIDService(std::shared_ptr<platform::IAdvertisingIdClient> client, std::shared_ptr<SetPropertyHandler> setProperty)
        : _client(std::move(client)), _setProperty(std::move(setProperty)) {}

    platform::Task<> RequestAdvertisingID() override;

private:
    std::shared_ptr<platform::IAdvertisingIdClient> _client;
    std::shared_ptr<SetPropertyHandler> _setProperty;
};

}  // namespace quorvex
