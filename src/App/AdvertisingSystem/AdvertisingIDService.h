/*
 * Declares the service that reports the advertising id to analytics. It reaches analytics only
 * through the set-property request handler, so it depends on the message types and not on the
 * analytics service itself.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EnumNames.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/kits/ads/IAdvertisingIdClient.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/Task.h"

#include "Contracts/IAdvertisingIDService.h"
#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// On Android, the advertising id and its limit-tracking choice become the user property "GAID"
// and the super property "GAID_status"; a failed lookup still sends both.
class AdvertisingIDService final : public IAdvertisingIDService {
public:
    enum class GAIDStatus : int32_t { UNKNOWN = 0, AUTHORIZED = 1, DENIED = 2 };
    // These names are the text sent as "GAID_status", so changing one changes the reported values.
    static constexpr auto GAIDStatusNames = platform::MakeEnumNames<GAIDStatus>({
        {GAIDStatus::UNKNOWN, "UNKNOWN"},
        {GAIDStatus::AUTHORIZED, "AUTHORIZED"},
        {GAIDStatus::DENIED, "DENIED"},
    });

    using SetPropertyHandler = platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>;

    static void Register(platform::ContainerBuilder& builder, std::shared_ptr<platform::IAdvertisingIdClient> client);

    AdvertisingIDService(std::shared_ptr<platform::IAdvertisingIdClient> client, std::shared_ptr<SetPropertyHandler> setProperty)
        : _client(std::move(client)), _setProperty(std::move(setProperty)) {}

    // The lookup runs as a coroutine that uses the members after it has been suspended, so the
    // service must stay alive until the task ends. On other platforms the task completes without
    // sending anything.
    platform::Task<> RequestAdvertisingID() override;

private:
    std::shared_ptr<platform::IAdvertisingIdClient> _client;
    std::shared_ptr<SetPropertyHandler> _setProperty;
};

}  // namespace quorvex
