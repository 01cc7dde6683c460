/*
 * Declares the factory that holds what the trigger kinds need, so callers supply only the event,
 * key, values and trigger type.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/messaging/ISubscriber.h"

#include "Messages/Resource/Dispensing.h"
#include "SellX/SellXSystem/Trigger/SellXChapterWonTrigger.h"
#include "SellX/SellXSystem/Trigger/SellXTrigger.h"

namespace quorvex {

class SellXEvent;

class SellXTriggerFactory {
public:
    SellXTriggerFactory(std::shared_ptr<SellXChapterWonTrigger::LiveChapterHandler> liveChapterHandler,
                        platform::ISubscriber<ResourceTriggerConsumedMessage>* resourceSubscriber, std::string appVersion);

    // ArgumentOutOfRangeException "Could not get trigger with name " + key.
    static SellXTriggerType GetTriggerType(const std::string& key);
    // The caller owns the result. Throws as GetTriggerType does when the key is unknown.
    std::unique_ptr<SellXTrigger> Create(SellXEvent& event, const std::string& key, const std::map<std::string, std::string>& values,
                                         TriggerType triggerType) const;

private:
    std::shared_ptr<SellXChapterWonTrigger::LiveChapterHandler> _liveChapterHandler;
    // Not owned; it must outlive the resource triggers that subscribe through it. Null is accepted
    // and leaves them without a subscription.
    platform::ISubscriber<ResourceTriggerConsumedMessage>* _resourceSubscriber;
    std::string _appVersion;
};

}  // namespace quorvex
