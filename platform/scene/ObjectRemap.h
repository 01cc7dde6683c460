#pragma once

#include <unordered_map>

#include "platform/scene/Object.h"

namespace platform {

// Maps the objects of a copied hierarchy to their copies, so that references that pointed inside
// the original point inside the copy. References to anything outside are left as they are.
class ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }
    // The copy of the object, or nullptr when it was not part of the copied hierarchy.
    Object* Find(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> _map;  // lookups only, never iterated
};

}  // namespace platform
