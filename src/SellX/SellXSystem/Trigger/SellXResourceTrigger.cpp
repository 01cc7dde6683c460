/*
 * Waits for one of the configured resource triggers to be consumed and records that in the event's
 * bag. Starting reads the record first and subscribes only when it is not set; the first matching
 * message sets it and ends the subscription.
 */
#include "SellX/SellXSystem/Trigger/SellXResourceTrigger.h"

#include "Constants/SellXConstants.h"

namespace quorvex {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

SellXResourceTrigger::SellXResourceTrigger(SellXTriggerData triggerData,
                                           platform::ISubscriber<ResourceTriggerConsumedMessage>* consumeSubscriber)
    : SellXTrigger(std::move(triggerData)), _consumeSubscriber(consumeSubscriber) {
    auto found = _triggerData.data.find(SellXConstants::EVENT_TRIGGER_RESOURCE_TRIGGER_RESOURCE_KEY);
    _resourceText = found == _triggerData.data.end() ? std::string() : Trimmed(found->second);
    _resourceStateKey = _triggerPrefix + SellXConstants::EVENT_TRIGGER_RESOURCE_TRIGGER_STATE_KEY;
}

void SellXResourceTrigger::OnStart() {
    _wasConsumed = false;
    _names.clear();
    size_t begin = 0;
    while (true) {
        const size_t comma = _resourceText.find(',', begin);
        // Each name is trimmed, so "a, b" gives "a" and "b". Text without a comma gives one name.
        _names.push_back(Trimmed(std::string_view(_resourceText).substr(begin, comma == std::string::npos ? std::string::npos : comma - begin)));
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    // The key holds the whole configured text, so changing the order or inner spacing of the names
    // starts a new record.
    _dataKey = _resourceStateKey + _resourceText;
    _wasConsumed = EventBag().GetBool(_dataKey, false);
    if (_wasConsumed) return;
    // Drops the subscription of an earlier start, so a restart never leaves two.
    Unsubscribe();
    if (!_consumeSubscriber) return;
    // The callback captures this, so the subscription must not outlive the trigger.
    _consumeSubscription = _consumeSubscriber->Subscribe([this](const ResourceTriggerConsumedMessage& message) { OnConsumed(message); });
    _subscribed = true;
}

void SellXResourceTrigger::OnConsumed(const ResourceTriggerConsumedMessage& message) {
    for (const std::string& name : _names) {
        if (name != message.trigger) continue;
        EventBag().Set(_dataKey, true);
        _wasConsumed = true;
        Unsubscribe();
        return;
    }
}

void SellXResourceTrigger::OnReset() {
    // The key is rebuilt here because _dataKey is only filled by OnStart, and a reset may come
    // before it.
    EventBag().Remove(_resourceStateKey + _resourceText);
    // Also clears the record stored under the key without the trigger prefix.
    EventBag().Remove(std::string(SellXConstants::EVENT_TRIGGER_RESOURCE_TRIGGER_STATE_KEY) + _resourceText);
    Unsubscribe();
}

void SellXResourceTrigger::Unsubscribe() {
    _consumeSubscription.Dispose();
    _subscribed = false;
}

}  // namespace quorvex
