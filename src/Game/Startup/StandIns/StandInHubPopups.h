#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The hub's popups whose states are not built yet (extra energy), each registered
// under its state's name: it logs that it opened and ends at once, so the hub's button leaves the
// hub as it was. A popup that lands registers its own state under
// the name and deletes its line here: the first registration of a name is the one pushed.
struct StandInHubPopups {
    static void Register(platform::ContainerBuilder& builder);
};

}  // namespace quorvex
