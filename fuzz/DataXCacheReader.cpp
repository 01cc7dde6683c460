// The DataX cache file may be cut off, damaged or left by another build: any bytes must either
// decode or fail with one of our exceptions (which the cache reports as "not found"), and a
// decoded record must write and read back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Exceptions.h"

#include "DataSource/Remote/Cache/CacheSystem.h"

using namespace quorvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DataXCacheInfo info;
    try {
        info = CacheSystem::DecodeDataX({data, size});
    } catch (const platform::Exception&) {
        return 0;
    }
    const DataXCacheInfo again = CacheSystem::DecodeDataX(CacheSystem::EncodeDataX(info));
    if (again.version != info.version || again.name != info.name || again.data != info.data) std::abort();
    return 0;
}
