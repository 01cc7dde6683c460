#pragma once

#include "Data/MainScreenFrom.h"
#include "Data/MainScreenTo.h"
#include "Data/MetaMainScreenTransitionType.h"

namespace quorvex {

class MainScreenHelper {
public:
    // The animation between two hub pages; None where there is none. A page to itself (and any
    // value outside the enumerations) gives the zero value, FromCharacterToMeta.
    static MetaMainScreenTransitionType GetMainScreenTransitionType(MainScreenFrom from, MainScreenTo to);
};

}  // namespace quorvex
