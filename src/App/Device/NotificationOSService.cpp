/*
 * Turns notification requests into calls on the notifications kit and answers with a success flag,
 * an id and an error text. Schedule keeps the number the kit returns under the request's id, and
 * Cancel looks that number up, so both share one map and cancelling by id needs an earlier
 * Schedule on the same instance.
 */
#include "App/Device/NotificationOSService.h"

#include <utility>

#include "Utils/DateTimeExtension.h"
#include "platform/compat/DateTime.h"
#include "platform/compat/Guid.h"

namespace quorvex {

NotificationOSService::NotificationOSService(std::shared_ptr<platform::INotificationsKit> notifications)
    : _notifications(std::move(notifications)) {}

void NotificationOSService::RequestPermissions() {
    // The answer is not needed: a refused permission only keeps notifications from showing.
    if (!_notifications->HasPermission(Permission)) static_cast<void>(_notifications->RequestPermission(Permission));
}

LocalNotificationOSResponse NotificationOSService::Invoke(const LocalNotificationOSRequest& request) {
    switch (request.action) {
        case NotificationAction::Schedule: return Schedule(request);
        case NotificationAction::Cancel: return Cancel(request);
        case NotificationAction::CancelAll:
            _notifications->CancelAll();
            _scheduledNotifications.clear();
            return {true, {}, {}};
    }
    // Reached for an action value outside the three cases above, as those all return.
    return {false, {}, "Invalid notification action"};
}

LocalNotificationOSResponse NotificationOSService::Schedule(const LocalNotificationOSRequest& request) {
    // An empty id is replaced by a new GUID, and the response carries it back so the caller can
    // cancel later.
    std::string id = request.notificationId.empty() ? platform::Guid::NewGuid().ToString() : request.notificationId;
    RequestPermissions();
    _notifications->RegisterChannel({ChannelId, "Default Channel", "Quorvex Notifications", 3});
    // The delay is widened to 64 bits before the multiplication: 90 seconds add 90000 ms, while a
    // 32-bit product would overflow from 2147484 seconds on.
    const int64_t fireTime =
        DateTimeExtension::AsMillisecondsFromEpoch(platform::DateTime::UtcNow()) + int64_t{request.delaySeconds} * 1000;
    // An earlier notification of the same id stays scheduled: callers cancel it first.
    _scheduledNotifications[id] = _notifications->SendNotification(request.title, request.message, fireTime, true, ChannelId);
    return {true, id, {}};
}

LocalNotificationOSResponse NotificationOSService::Cancel(const LocalNotificationOSRequest& request) {
    if (request.notificationId.empty()) return {false, {}, "Notification ID is required for cancellation"};
    // An id that is not in the map still answers with success; only an empty id is refused.
    if (auto found = _scheduledNotifications.find(request.notificationId); found != _scheduledNotifications.end()) {
        _notifications->CancelScheduled(found->second);
        _scheduledNotifications.erase(found);
    }
    return {true, request.notificationId, {}};
}

}  // namespace quorvex
