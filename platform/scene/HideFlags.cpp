#include "platform/scene/HideFlags.h"

#include <unordered_map>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

struct HideFlagTable {
    std::unordered_map<int64_t, HideFlags> flags;
};

}  // namespace

HideFlags GetHideFlags(const Object& object) {
    const auto* table = Runtime::Current().TryModule<HideFlagTable>();
    if (!table) return HideFlags::None;
    const auto found = table->flags.find(object.GetInstanceID());
    return found == table->flags.end() ? HideFlags::None : found->second;
}

void SetHideFlags(const Object& object, HideFlags flags) {
    Runtime::Current().Module<HideFlagTable>().flags[object.GetInstanceID()] = flags;
}

}  // namespace platform
