/*
 * Turns a configured trigger key and its values into a trigger object bound to one event. The key
 * is resolved first, then the event's state bags are attached, and the resulting type decides
 * which of the factory's shared dependencies the trigger receives.
 */
#include "SellX/SellXSystem/SellXTriggerFactory.h"

#include "platform/Exceptions.h"

#include "SellX/SellXSystem/SellXEvent.h"
#include "SellX/SellXSystem/Trigger/SellXGameVersionTrigger.h"
#include "SellX/SellXSystem/Trigger/SellXResourceTrigger.h"

namespace quorvex {

SellXTriggerFactory::SellXTriggerFactory(std::shared_ptr<SellXChapterWonTrigger::LiveChapterHandler> liveChapterHandler,
                                         platform::ISubscriber<ResourceTriggerConsumedMessage>* resourceSubscriber, std::string appVersion)
    : _liveChapterHandler(std::move(liveChapterHandler)),
      _resourceSubscriber(resourceSubscriber),
      _appVersion(std::move(appVersion)) {}

SellXTriggerType SellXTriggerFactory::GetTriggerType(const std::string& key) {
    // Keys match exactly, including case: "auto" is not "Auto" and ends in the exception below.
    if (key == "Auto") return SellXTriggerType::Auto;
    if (key == "GameVersion") return SellXTriggerType::GameVersion;
    if (key == "ResourceTrigger") return SellXTriggerType::ResourceTrigger;
    if (key == "ChapterWon") return SellXTriggerType::ChapterWon;
    throw platform::ArgumentOutOfRangeException({}, "Could not get trigger with name " + key);
}

std::unique_ptr<SellXTrigger> SellXTriggerFactory::Create(SellXEvent& event, const std::string& key,
                                                          const std::map<std::string, std::string>& values, TriggerType triggerType) const {
    SellXTriggerData data;
    data.data = values;
    data.triggerType = triggerType;
    // Throws on an unknown key, so no trigger is created for it.
    data.sellXTriggerType = GetTriggerType(key);
    // The trigger gets pointers to the event's own bags, not copies, so what it stores lands in
    // the event's state and the bags must outlive it.
    data.eventStateBag = &event.GetEventStateBag();
    data.campaignStateBag = event.GetCampaignStateBag();
    switch (data.sellXTriggerType) {
        case SellXTriggerType::GameVersion: return std::make_unique<SellXGameVersionTrigger>(std::move(data), _appVersion);
        case SellXTriggerType::ResourceTrigger: return std::make_unique<SellXResourceTrigger>(std::move(data), _resourceSubscriber);
        case SellXTriggerType::ChapterWon: return std::make_unique<SellXChapterWonTrigger>(std::move(data), _liveChapterHandler);
        // Auto leaves the switch for the return below, which also gives every path a result.
        case SellXTriggerType::Auto: break;
    }
    return std::make_unique<SellXAutoTrigger>(std::move(data));
}

}  // namespace quorvex
