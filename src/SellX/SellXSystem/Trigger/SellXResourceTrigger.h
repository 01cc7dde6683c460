#pragma once

#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/messaging/ISubscriber.h"

#include "Messages/Resource/Dispensing.h"
#include "SellX/SellXSystem/Trigger/SellXTrigger.h"

namespace quorvex {

// Fires once a granted reward held one of its trigger names ("Resource", separated by ","); the
// consumed flag lives in the event's bag under prefix + "ConsumedResource_" + the whole text.
class SellXResourceTrigger final : public SellXTrigger {
public:
    SellXResourceTrigger(SellXTriggerData triggerData, platform::ISubscriber<ResourceTriggerConsumedMessage>* consumeSubscriber);
    ~SellXResourceTrigger() override { _consumeSubscription.Dispose(); }

    const std::string& DataKey() const { return _dataKey; }
    bool IsSubscribed() const { return _subscribed; }

protected:
    void OnStart() override;
    void OnReset() override;
    bool OnShouldTrigger() override { return _wasConsumed; }
    void OnDispose() override { Unsubscribe(); }

private:
    void OnConsumed(const ResourceTriggerConsumedMessage& message);
    void Unsubscribe();

    std::string _resourceText;
    std::string _resourceStateKey;
    std::string _dataKey;
    std::vector<std::string> _names;
    bool _wasConsumed = false;
    bool _subscribed = false;
    platform::ISubscriber<ResourceTriggerConsumedMessage>* _consumeSubscriber;
    platform::Subscription _consumeSubscription;
};

}  // namespace quorvex
