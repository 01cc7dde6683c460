/*
 * Builds each trigger's key prefix and gates the subclass hooks on a started flag. Start sets the
 * flag and Reset and Dispose clear it before the matching hook runs, and ShouldTrigger asks the
 * subclass only while the flag is set.
 */
#include "SellX/SellXSystem/Trigger/SellXTrigger.h"

namespace quorvex {

const char* SellXTrigger::KindCode(SellXTriggerType type) {
    switch (type) {
        case SellXTriggerType::Auto: return "A";
        case SellXTriggerType::GameVersion: return "CV";
        case SellXTriggerType::ResourceTrigger: return "RT";
        case SellXTriggerType::ChapterWon: return "CW";
    }
    return "";
}

SellXTrigger::SellXTrigger(SellXTriggerData triggerData) : _triggerData(std::move(triggerData)) {
    _shortPrefix = _triggerData.triggerType == TriggerType::TRIGGER_START ? TypeStart : TypeEnd;
    // A ResourceTrigger in the start role gets "S.RT.", in the end role "E.RT.".
    _triggerPrefix = _shortPrefix + "." + KindCode(_triggerData.sellXTriggerType) + ".";
}

void SellXTrigger::Start() {
    _started = true;
    OnStart();
}

void SellXTrigger::Reset() {
    _started = false;
    OnReset();
}

bool SellXTrigger::ShouldTrigger() { return _started && OnShouldTrigger(); }

void SellXTrigger::Dispose() {
    _started = false;
    OnDispose();
}

}  // namespace quorvex
