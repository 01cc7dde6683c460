#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/kits/KitScriptReader.h"
#include "platform/kits/device/INotificationsKit.h"

namespace platform {

// Notifications kept in a list instead of the status bar. One that is due (its fire time has
// come, by the injected clock) and not cancelled counts as shown. The list keeps the latest
// MaxNotifications, cancelled ones leaving first.
class StandInNotifications final : public INotificationsKit {
public:
    // A session of days schedules notifications over and over; far more than a game keeps due.
    static constexpr size_t MaxNotifications = 256;

    struct Script {
        bool hasPermission = false;
        bool grantsPermission = true;
        int32_t latencyFrames = 1;

        static Script FromJson(const nlohmann::ordered_json& section);
    };
    struct Notification {
        int32_t id = 0;
        std::string title;
        std::string text;
        int64_t fireTimeMs = 0;
        bool showTimestamp = false;
        std::string channelId;
        bool canceled = false;
    };

    StandInNotifications() : StandInNotifications(Script()) {}
    explicit StandInNotifications(Script script, std::function<int64_t()> nowMs = nullptr);

    void RegisterChannel(NotificationChannel channel) override;
    bool HasPermission(const std::string& permission) const override;
    Task<bool> RequestPermission(std::string permission) override;
    int32_t SendNotification(std::string title, std::string text, int64_t fireTimeMs, bool showTimestamp,
                             std::string channelId) override;
    void CancelScheduled(int32_t id) override;
    void CancelAll() override;

    const std::vector<NotificationChannel>& channels() const { return _channels; }
    const std::vector<Notification>& notifications() const { return _notifications; }
    std::vector<Notification> Shown() const;
    std::vector<Notification> Pending() const;
    int32_t permissionRequests() const { return _permissionRequests; }

private:
    int64_t Now() const;

    Script _script;
    std::function<int64_t()> _nowMs;
    std::shared_ptr<bool> _granted;
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _notifications;
    int32_t _nextId = 1;
    int32_t _permissionRequests = 0;
};

}  // namespace platform
