/*
 * Looks up the Android advertising id and passes it, with the user's tracking choice, to analytics
 * as two property requests. A failed lookup is logged and reported as unknown, whereas a cancelled
 * one ends the task with nothing sent.
 */
#include "App/AdvertisingSystem/AdvertisingIDService.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Waits.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

void AdvertisingIDService::Register(platform::ContainerBuilder& builder, std::shared_ptr<platform::IAdvertisingIdClient> client) {
    // The analytics handler is resolved when the service is built, not when it is registered, so
    // the two registrations may come in either order.
    builder.Register<AdvertisingIDService>(Lifetime::Singleton, [client](IObjectResolver& r) {
               return std::make_shared<AdvertisingIDService>(
                   client, r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>());
           })
        .As<IAdvertisingIDService>();
}

Task<> AdvertisingIDService::RequestAdvertisingID() {
    if (platform::Runtime::Current().device().platform != platform::RuntimePlatform::Android) co_return;
    co_await platform::NextFrame();
    std::string id;
    // These starting values are what is sent when the lookup throws.
    GAIDStatus status = GAIDStatus::UNKNOWN;
    try {
        const platform::AdvertisingIdInfo info = co_await _client->GetAdvertisingIdInfo();
        id = info.id;
        status = info.isLimitAdTrackingEnabled ? GAIDStatus::DENIED : GAIDStatus::AUTHORIZED;
    } catch (const platform::OperationCanceledException&) {
        // Cancellation has its own handler ahead of the general one, which would otherwise swallow
        // it and send an unknown status.
        throw;
    } catch (const std::exception&) {
        GameLogger::LogWarning("[AdvertisingIDService] No advertising id: " + platform::ToException(std::current_exception())->Message());
    }
    AnalyticsSetPropertyRequest user;
    user.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    user.properties["GAID"] = id;
    _setProperty->Invoke(user);
    // The mode applies to a whole request, so the super property needs a second one. With tracking
    // limited it carries "DENIED".
    AnalyticsSetPropertyRequest super;
    super.mode = AnalyticsSetPropertyRequest::PropertyMode::SuperProperty;
    super.properties["GAID_status"] = GAIDStatusNames.NameOrNumber(status);
    _setProperty->Invoke(super);
}

}  // namespace quorvex
