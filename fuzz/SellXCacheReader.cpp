// The SellX cache is JSON text that may be damaged: any text must load or fail with one of our
// exceptions, and what loads must write back to text that loads to the same campaigns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"

#include "DataSource/Remote/Cache/CacheSystem.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<SellXCacheInfo> info;
    try {
        info = CacheSystem::DecodeSellX(text);
    } catch (const platform::Exception&) {
        return 0;
    }
    // Compared as text: a NaN duration is a value that never equals itself.
    const std::string written = CacheSystem::EncodeSellX(info->campaigns);
    if (CacheSystem::EncodeSellX(CacheSystem::DecodeSellX(written).campaigns) != written) std::abort();
    return 0;
}
