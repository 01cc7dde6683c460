#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/ISubscriber.h"

#include "Contracts/IDeviceStateRequests.h"
#include "Game/QuestEvent/IQuestTrackingPersistenceService.h"
#include "Messages/Quests/Tracking.h"
#include "Shared/Templates/QuestEventConfiguration.h"

namespace quorvex {

// Counts every tracking message towards its quests, one device key per quest id holding the
// decimal count, whether or not a quests event is live. Counting never writes the store to disk.
class QuestTrackingPersistenceService final : public IQuestTrackingPersistenceService,
                                              public platform::IScopeStart,
                                              public platform::IDisposable {
public:
    using QuestEventType = QuestTrackingMessage::QuestEventType;
    // Writes the device store's pending values to storage.
    using FlushAction = std::function<void()>;

    // Without a flush action the engine's preference store is written.
    QuestTrackingPersistenceService(platform::ISubscriber<QuestTrackingMessage>& questTrackingSubscriber,
                                    std::shared_ptr<IDeviceStateRequests> deviceStateRequests,
                                    std::shared_ptr<const QuestEventConfiguration> questConfiguration, FlushAction flush = {});

    StoredProgress GetStoredProgress() override;
    void ClearStoredProgress() override;

    void Start() override {}
    void Dispose() override { _subscription.Dispose(); }

    // The quest ids an event advances, in order; none for a type outside the table.
    static std::span<const char* const> QuestIdsAdvancedBy(QuestEventType eventType);
    // Whether the event counts its amount rather than 1.
    static bool CountsAmount(QuestEventType eventType);

    const std::vector<std::string>& configuredQuestIds() const { return _questIds; }

private:
    void BuildQuestIdsFromConfiguration();
    void HandleQuestTrackingMessage(const QuestTrackingMessage& message);
    void TrackProgress(const std::string& questId, int32_t increment);

    std::shared_ptr<IDeviceStateRequests> _deviceStateRequests;
    platform::Subscription _subscription;
    std::shared_ptr<const QuestEventConfiguration> _questConfiguration;
    std::vector<std::string> _questIds;
    FlushAction _flush;
};

}  // namespace quorvex
