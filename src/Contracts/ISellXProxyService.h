#pragma once

#include "platform/core/FunctionChain.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace quorvex {

// Lets lower layers ask the live-ops quest code where flying quest tokens land. The quest-event
// system adds its provider when it initialises and removes it at clean-up; with several
// providers a call answers with the one added last.
class ISellXProxyService {
public:
    using QuestTokenTarget = platform::FunctionChain<platform::ObjectRef<platform::Transform>()>;

    virtual ~ISellXProxyService() = default;

    virtual QuestTokenTarget& GetQuestTokenTarget() = 0;
};

}  // namespace quorvex
