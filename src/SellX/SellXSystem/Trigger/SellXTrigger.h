#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Shared/Templates/Core/StateBag.h"

namespace quorvex {

enum class SellXTriggerType : int32_t {
    Auto = 0,
    GameVersion = 1,
    ResourceTrigger = 2,
    ChapterWon = 3,
};

enum class TriggerType : int32_t {
    TRIGGER_START = 0,
    TRIGGER_END = 1,
};

struct SellXTriggerData {
    std::map<std::string, std::string> data;
    TriggerType triggerType{};
    SellXTriggerType sellXTriggerType{};
    // The owning event's and campaign's bags; they outlive the trigger.
    StateBag* eventStateBag = nullptr;
    StateBag* campaignStateBag = nullptr;
};

// A start or end condition of a live-ops event. What it must remember across restarts it keeps
// in the event's bag under its prefix ("S."/"E." + kind code + "."), so two triggers of one kind
// and role on one event share their keys.
class SellXTrigger {
public:
    static constexpr const char* TypeStart = "S";
    static constexpr const char* TypeEnd = "E";

    explicit SellXTrigger(SellXTriggerData triggerData);
    virtual ~SellXTrigger() = default;
    SellXTrigger(const SellXTrigger&) = delete;
    SellXTrigger& operator=(const SellXTrigger&) = delete;

    void Start();
    void Reset();
    // False while not started.
    bool ShouldTrigger();
    void Dispose();

    const std::string& Prefix() const { return _triggerPrefix; }
    const std::map<std::string, std::string>& data() const { return _triggerData.data; }
    SellXTriggerType Kind() const { return _triggerData.sellXTriggerType; }
    bool IsStarted() const { return _started; }

    static const char* KindCode(SellXTriggerType type);

protected:
    virtual void OnStart() {}
    virtual void OnReset() {}
    virtual bool OnShouldTrigger() = 0;
    virtual void OnDispose() {}

    StateBag& EventBag() { return *_triggerData.eventStateBag; }

    SellXTriggerData _triggerData;
    std::string _triggerPrefix;
    std::string _shortPrefix;

private:
    bool _started = false;
};

// Fires as soon as it is started.
class SellXAutoTrigger final : public SellXTrigger {
public:
    using SellXTrigger::SellXTrigger;

protected:
    bool OnShouldTrigger() override { return true; }
};

}  // namespace quorvex
