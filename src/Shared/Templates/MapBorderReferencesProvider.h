#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace quorvex {

class MapBorderReferencesProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<MapBorderReferencesProvider>& fields);

    // The transforms that mark the map's borders.
    std::vector<platform::ObjectRef<platform::Transform>> _mapBorderReferences;
};

}  // namespace quorvex
