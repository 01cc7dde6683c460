#pragma once

#include <cstdint>
#include <string>

namespace quorvex {

// One store entry. Entries are shared objects: every reader of one position sees the same one,
// so sources hand them out as std::shared_ptr<StoreData>.
struct StoreData {
    std::string internalName;
    std::string sku;
    std::string iosId;
    std::string gplayId;
    // What the entry grants, as a resource string.
    std::string resourceString;
    int32_t purchaseValue = 0;
};

}  // namespace quorvex
