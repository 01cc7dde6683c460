#pragma once

#include <string>

#include "Resource/ResourceItemBase.h"

namespace quorvex {

// A plain amount of one resource kind.
class SimpleResourceItem final : public ResourceItemBase {
public:
    // The custom key when one is set, otherwise the type's name.
    std::string Key() const override {
        std::string key = ResourceItemBase::Key();
        if (key.empty()) return ToString(GetResourceType());
        return key;
    }
};

}  // namespace quorvex
