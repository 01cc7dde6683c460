/*
 * Keeps one set of services and hands it to the events it builds. The factory holds no list of its
 * events, so each result belongs to the caller, and its methods are const because they change
 * nothing in the factory itself.
 */
#pragma once

#include <memory>
#include <vector>

#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/SellXEvent.h"
#include "SellX/SellXSystem/SellXTriggerFactory.h"

namespace quorvex {

class ISellXProxyService;

// Builds the right kind of event from its configuration (new) or its stored record (restored).
class SellXEventFactory {
public:
    struct Dependencies {
        std::shared_ptr<IAssetService> assetService;
        // The two raw pointers are not owned and must outlive the factory. SellXSystem passes
        // itself here and its own trigger factory below.
        ISellXStateDirtyReceiver* stateDirtyReceiver = nullptr;
        const SellXTriggerFactory* triggerFactory = nullptr;
        std::shared_ptr<SellXTimeHandler> timeHandler;
        std::shared_ptr<SellXAnalyticsHandler> analyticsHandler;
        std::shared_ptr<SellXLifetimePublisher> eventLifetimePublisher;
        std::shared_ptr<IBadgeSystem> badgeSystem;
        std::shared_ptr<ISellXProxyService> proxyService;
    };

    explicit SellXEventFactory(Dependencies dependencies) : _d(std::move(dependencies)) {}

    std::shared_ptr<SellXEvent> Create(const SellX_Event& data, const std::shared_ptr<SellXCampaign>& campaign) const;
    std::shared_ptr<SellXEvent> Restore(const SellX_Event& data, std::shared_ptr<SellXEventState> state,
                                        const std::shared_ptr<SellXCampaign>& campaign) const;
    // The role is handed on to the trigger factory, so start and end lists share this one path.
    SellXEvent::Triggers CreateTriggers(SellXEvent& event, const std::vector<SellX_Trigger>& list, TriggerType role) const;

private:
    std::shared_ptr<SellXEvent> CreateEventForType(SellXEventType type, const SellX_Event& data, std::shared_ptr<SellXEventState> state,
                                                   const std::shared_ptr<SellXCampaign>& campaign) const;

    Dependencies _d;
};

}  // namespace quorvex
