#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/compat/DateTime.h"

#include "Base/OrderedMap.h"

namespace quorvex {

enum class SellXEventType : int32_t {
    PopupEvent = 0,
    CalendarEvent = 1,
    QuestsEvent = 2,
};

enum class PopupPlacement : int32_t {
    None = 0,
    AutoMainScreen = 1,
};

// The persistent record of one event; running events hold the very same object, so what they
// change is what the next save writes.
struct SellXEventState {
    enum class LifecycleState : int32_t {
        PendingTrigger = 0,
        PendingAssets = 1,
        PendingAssetsInitialization = 2,
        WillStart = 3,
        Started = 4,
        WillEnd = 5,
        Ended = 6,
    };

    std::string ownerName;
    std::string name;
    LifecycleState lifecycle = LifecycleState::PendingTrigger;
    SellXEventType type = SellXEventType::PopupEvent;
    std::optional<platform::DateTime> startTime;
    std::optional<platform::DateTime> endTime;
    OrderedMap<std::string, std::string> state;
    // Never stored; told before the new value is assigned, so it still reads the old one.
    std::function<void(LifecycleState)> OnStateChanged;

    void SetLifecycle(LifecycleState ls) {
        if (ls == lifecycle) return;
        if (OnStateChanged) OnStateChanged(ls);
        lifecycle = ls;
    }
};

struct SellXCampaignState {
    enum class LifecycleState : int32_t {
        Pending = 0,
        Started = 1,
        WillEnd = 2,
        Ended = 3,
    };

    std::string name;
    LifecycleState lifecycle = LifecycleState::Pending;
    OrderedMap<std::string, std::string> state;
    OrderedMap<std::string, std::shared_ptr<SellXEventState>> events;

    void SetLifecycle(LifecycleState ls) { lifecycle = ls; }
};

}  // namespace quorvex
