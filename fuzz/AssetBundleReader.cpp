// Bundle bytes come from the cache folder or a download: any bytes must either load as a bundle or
// load nothing, without a crash or a leak, and a loaded bundle must unload cleanly.
#include <cstdint>

#include "platform/assets/AssetBundle.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        platform::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)quiet;
    platform::Runtime runtime;
    auto bundle = platform::AssetBundle::LoadFromBytesNow({data, size});
    if (auto* loaded = bundle.Get()) {
        for (const auto& path : loaded->AssetNames()) {
            if (loaded->LoadAsset<platform::Object>(path).IsNull()) __builtin_trap();
        }
        loaded->Unload(true);
    }
    return 0;
}
