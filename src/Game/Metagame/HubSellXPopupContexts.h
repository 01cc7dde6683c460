#pragma once

// The contexts of the live-ops popup, calendar and quests states, which the hub pushes by name
// (GameStateNames). The manager runs a state on a copy of its context, so what a state leaves for
// the hub goes into the shared results record.
#include "SellX/States/GameStateCalendar.h"
#include "SellX/States/GameStateQuests.h"
#include "SellX/States/GameStateSellXPopup.h"
