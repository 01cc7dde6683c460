/*
 * Binds the state bag to the fake's own map and counter.
 */
#include "src/Game/QuestEvent/FakeQuestsEvent.h"

namespace quorvex {

FakeQuestsEvent::FakeQuestsEvent() : _stateBag(_state, [this] { ++_savesMarked; }) {}

}  // namespace quorvex
