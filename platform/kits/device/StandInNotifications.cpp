/*
 * Keeps channels and notifications in memory and works out on demand which are shown or pending.
 * SendNotification accepts only a channel id that RegisterChannel stored earlier, so channels come
 * first. Cancelling only flags an entry. Permission is one shared flag that Shown() consults and
 * sending does not, so an entry sent without permission appears once it is due and permission is
 * granted.
 */
#include "platform/kits/device/StandInNotifications.h"

#include <algorithm>
#include <chrono>

#include "platform/Exceptions.h"
#include "platform/kits/KitDelivery.h"

namespace platform {

StandInNotifications::Script StandInNotifications::Script::FromJson(const nlohmann::ordered_json& section) {
    // Each read is handed the member's current value, so the defaults are written once, in the
    // struct.
    KitScriptReader reader(section, "notifications");
    Script script;
    script.hasPermission = reader.Bool("hasPermission", script.hasPermission);
    script.grantsPermission = reader.Bool("grantsPermission", script.grantsPermission);
    script.latencyFrames = reader.Int("latencyFrames", script.latencyFrames);
    reader.Finish();
    return script;
}

// _granted reads the member _script, not the moved-from parameter; this relies on _script being
// declared before _granted.
StandInNotifications::StandInNotifications(Script script, std::function<int64_t()> nowMs)
    : _script(std::move(script)), _nowMs(std::move(nowMs)), _granted(std::make_shared<bool>(_script.hasPermission)) {}

int64_t StandInNotifications::Now() const {
    if (_nowMs) return _nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void StandInNotifications::RegisterChannel(NotificationChannel channel) {
    // Registering a known id again replaces that channel in place, so ids stay unique and the
    // order is kept.
    for (auto& existing : _channels) {
        if (existing.id == channel.id) {
            existing = std::move(channel);
            return;
        }
    }
    _channels.push_back(std::move(channel));
}

// The permission's name is ignored: one flag answers for them all.
bool StandInNotifications::HasPermission(const std::string&) const { return *_granted; }

Task<bool> StandInNotifications::RequestPermission(std::string) {
    ++_permissionRequests;
    // The callback holds the flag itself and a copy of the script's choice, so it needs nothing
    // from this object when it runs. A script that does not grant leaves a permission already held
    // untouched.
    return KitDelivery::Later(_script.latencyFrames, [granted = _granted, grants = _script.grantsPermission] {
        if (grants) *granted = true;
        return *granted;
    });
}

int32_t StandInNotifications::SendNotification(std::string title, std::string text, int64_t fireTimeMs, bool showTimestamp,
                                               std::string channelId) {
    const bool known = std::any_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channelId; });
    if (!known) throw ArgumentException("Unknown notification channel '" + channelId + "'.", "channelId");
    // The id is taken only after the channel check, so a refused send uses none up; the first
    // accepted one gets 1.
    Notification notification{_nextId++, std::move(title), std::move(text), fireTimeMs, showTimestamp, std::move(channelId), false};
    _notifications.push_back(std::move(notification));
    const int32_t id = _notifications.back().id;
    if (_notifications.size() > MaxNotifications) {
        // A cancelled one is neither shown nor pending, so it goes before any that still counts.
        auto gone =
            std::find_if(_notifications.begin(), _notifications.end(), [](const auto& n) { return n.canceled; });
        // At 257 entries exactly one leaves: the earliest cancelled, or else the oldest. The new
        // entry is last and not cancelled, so it is never the one removed.
        _notifications.erase(gone != _notifications.end() ? gone : _notifications.begin());
    }
    return id;
}

void StandInNotifications::CancelScheduled(int32_t id) {
    for (auto& n : _notifications) {
        if (n.id == id) n.canceled = true;
    }
}

void StandInNotifications::CancelAll() {
    for (auto& n : _notifications) n.canceled = true;
}

std::vector<StandInNotifications::Notification> StandInNotifications::Shown() const {
    std::vector<Notification> shown;
    // Read once, so that all entries are judged at the same moment. With now at 1000, a fire time
    // of 1000 is shown and 1001 is still pending.
    const int64_t now = Now();
    for (const auto& n : _notifications) {
        if (!n.canceled && n.fireTimeMs <= now && *_granted) shown.push_back(n);
    }
    return shown;
}

std::vector<StandInNotifications::Notification> StandInNotifications::Pending() const {
    std::vector<Notification> pending;
    const int64_t now = Now();
    for (const auto& n : _notifications) {
        // Permission plays no part here, so a due entry without permission is in neither list.
        if (!n.canceled && n.fireTimeMs > now) pending.push_back(n);
    }
    return pending;
}

}  // namespace platform
