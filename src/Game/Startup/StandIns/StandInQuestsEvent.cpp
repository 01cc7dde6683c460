/*
 * Binds the state bag to its map and save counter, both declared before it.
 */
#include "Game/Startup/StandIns/StandInQuestsEvent.h"

namespace quorvex {

StandInQuestsEvent::StandInQuestsEvent() : _stateBag(_state, [this] { ++_savesMarked; }) {}

}  // namespace quorvex
