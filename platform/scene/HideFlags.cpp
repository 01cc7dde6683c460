/*
 * Stores hide flags outside the objects, in a table that belongs to the current runtime and is
 * keyed by instance ID. A read without a table or an entry gives None; a write replaces the entry
 * and may then sweep the table.
 */
#include "platform/scene/HideFlags.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/runtime/Runtime.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

struct HideFlagTable {
    struct Entry {
        std::weak_ptr<const Object> object;
        HideFlags flags;
    };
    std::unordered_map<int64_t, Entry> entries;
    size_t pruneAt = 64;

    // Entries of objects that are gone go once the table has doubled since the last sweep.
    void PruneIfGrown() {
        // The first sweep comes at 64 entries. If 50 survive, the next comes at 100; if 10
        // survive, the limit stays at 64.
        if (entries.size() < pruneAt) return;
        std::erase_if(entries, [](const auto& entry) { return entry.second.object.expired(); });
        pruneAt = std::max<size_t>(64, entries.size() * 2);
    }
};

}  // namespace

HideFlags GetHideFlags(const Object& object) {
    const auto* table = Runtime::Current().TryModule<HideFlagTable>();
    if (!table) return HideFlags::None;
    const auto found = table->entries.find(object.GetInstanceID());
    return found == table->entries.end() ? HideFlags::None : found->second.flags;
}

void SetHideFlags(const Object& object, HideFlags flags) {
    auto& table = Runtime::Current().Module<HideFlagTable>();
    // The entry holds the object weakly, so having flags set does not keep an object alive.
    table.entries[object.GetInstanceID()] = {object.weak_from_this(), flags};
    table.PruneIfGrown();
}

}  // namespace platform
