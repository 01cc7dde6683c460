#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "App/Device/INotificationOSService.h"
#include "Messages/App/Notifications.h"
#include "platform/kits/device/INotificationsKit.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Schedules and cancels local notifications by the caller's ids. The ids live in memory only, so
// notifications of an earlier run can be removed by CancelAll but not by id.
class NotificationOSService final
    : public INotificationOSService,
      public platform::IRequestHandler<LocalNotificationOSRequest, LocalNotificationOSResponse> {
public:
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    explicit NotificationOSService(std::shared_ptr<platform::INotificationsKit> notifications);

    void RequestPermissions() override;
    LocalNotificationOSResponse Invoke(const LocalNotificationOSRequest& request) override;

    const std::map<std::string, int32_t>& scheduledNotifications() const { return _scheduledNotifications; }

private:
    LocalNotificationOSResponse Schedule(const LocalNotificationOSRequest& request);
    LocalNotificationOSResponse Cancel(const LocalNotificationOSRequest& request);

    std::shared_ptr<platform::INotificationsKit> _notifications;
    std::map<std::string, int32_t> _scheduledNotifications;
};

}  // namespace quorvex
