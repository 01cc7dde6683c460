#pragma once

#include <string>
#include <string_view>

#include "platform/assets/ContentAssets.h"

namespace platform {

// Assets built into the app, by name, from the content folder's "Resources/".
class BuiltinAssets {
public:
    template <typename T>
    static ObjectRef<T> Load(std::string_view name) {
        return ContentAssets::Current().Load<T>("Resources/" + std::string(name));
    }
};

}  // namespace platform
