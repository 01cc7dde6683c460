#include "Game/Startup/StandIns/StandInAdvertisingIDService.h"

#include <exception>
#include <string>

#include "platform/Exceptions.h"
#include "platform/kits/ads/StandInAdvertisingId.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

void StandInAdvertisingIDService::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInAdvertisingIDService>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInAdvertisingIDService>(
                   std::make_shared<platform::StandInAdvertisingId>(),
                   r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>());
           })
        .As<IAdvertisingIDService>();
}

Task<> StandInAdvertisingIDService::RequestAdvertisingID() {
    if (platform::Runtime::Current().device().platform != platform::RuntimePlatform::Android) co_return;
    co_await platform::NextFrame();
    std::string id;
    std::string status = "UNKNOWN";
    try {
        const platform::AdvertisingIdInfo info = co_await _client->GetAdvertisingIdInfo();
        id = info.id;
        status = info.isLimitAdTrackingEnabled ? "DENIED" : "AUTHORIZED";
    } catch (const platform::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(std::string("[AdvertisingIDService] No advertising id: ") + error.what());
    }
    AnalyticsSetPropertyRequest user;
    user.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    user.properties["GAID"] = id;
    _setProperty->Invoke(user);
    AnalyticsSetPropertyRequest super;
    super.mode = AnalyticsSetPropertyRequest::PropertyMode::SuperProperty;
    super.properties["GAID_status"] = status;
    _setProperty->Invoke(super);
}

}  // namespace quorvex
