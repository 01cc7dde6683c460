/*
 * Carries a list of game object references. The getter hands out the component's own list, not a
 * copy, so callers must not use it after the component is gone.
 */
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

class ObjectReferencesProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<ObjectReferencesProvider>& fields);

    const std::vector<platform::ObjectRef<platform::GameObject>>& ObjectReferences() const { return _objectReferences; }

    std::vector<platform::ObjectRef<platform::GameObject>> _objectReferences;
};

}  // namespace quorvex
