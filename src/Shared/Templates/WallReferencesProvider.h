/*
 * Component that carries one wall direction, vertical unless something sets it otherwise, and
 * returns it through an accessor.
 */
#pragma once

#include "platform/scene/Component.h"

#include "Shared/Templates/WallType.h"

namespace quorvex {

class WallReferencesProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<WallReferencesProvider>& fields);

    WallType WallReferences() const { return _wallType; }

    WallType _wallType = WallType::Vertical;
};

}  // namespace quorvex
