#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/compat/DateTime.h"

#include "DataSource/SellX/SellXStateRecords.h"
#include "Shared/Templates/Contracts/EventData.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

class SellXEvent;
class SellXCalendarEvent;
class SellXQuestsEvent;
class StateBag;

// What a transition, badge tap, placement or popup button asks its receiver to do.
class ISellXEventReaction {
public:
    virtual ~ISellXEventReaction() = default;
};

struct ShowPopupReaction final : ISellXEventReaction {
    std::shared_ptr<SellXEvent> Owner;
    std::string TemplateId;
    TemplateDataBag TemplateData;
    StateBag* EventStateBag = nullptr;
    platform::DateTime EndTime;
    quorvex::EventData EventData;
    std::string Placement;
    bool ShowUIOnClose = false;
    std::function<void(const std::string&)> onShow;
    std::function<void()> onClose;

    // None for a placement text that is not a placement name ("badge tapped").
    PopupPlacement GetPlacement() const;
};

struct OpenCalendarReaction final : ISellXEventReaction {
    std::shared_ptr<SellXCalendarEvent> evt;
    std::string source;
    std::string placement;
};

struct OpenQuestsReaction final : ISellXEventReaction {
    std::shared_ptr<SellXQuestsEvent> evt;
    std::string source;
    std::string placement;
};

struct OpenSettingsReaction final : ISellXEventReaction {};

struct OpenURLReaction final : ISellXEventReaction {
    std::string url;
};

}  // namespace quorvex
