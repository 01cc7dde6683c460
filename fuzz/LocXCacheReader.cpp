// The LocX cache file may be cut off or damaged: length prefixes and the row count come from the
// file, so none of them may make the reader allocate or read past the bytes there are. Any bytes
// must decode or fail with one of our exceptions, and a decoded table must round-trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Exceptions.h"

#include "DataSource/Remote/Cache/CacheSystem.h"

using namespace quorvex;

namespace {

bool Same(const Language& a, const Language& b) {
    return a.English == b.English && a.French == b.French && a.German == b.German && a.Italian == b.Italian &&
           a.Portuguese == b.Portuguese && a.Romanian == b.Romanian && a.Spanish == b.Spanish && a.Indonesian == b.Indonesian;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<LocXCacheInfo> info;
    try {
        info = CacheSystem::DecodeLocX({data, size});
    } catch (const platform::Exception&) {
        return 0;
    }
    const LocXCacheInfo again = CacheSystem::DecodeLocX(CacheSystem::EncodeLocX(*info));
    if (again.version != info->version || again.name != info->name || again.locXData.size() != info->locXData.size()) std::abort();
    for (const auto& [key, language] : info->locXData) {
        auto found = again.locXData.find(key);
        if (found == again.locXData.end() || !Same(found->second, language)) std::abort();
    }
    return 0;
}
