/*
 * Times loading and unloading one asset bundle through the service, against two floors that read
 * the same file with less around it. Each benchmark builds a Setup, which writes one generated
 * bundle to both the package path and the cache path. The service runs step the runtime until the
 * load is done, then free the bundle and step again until the service holds none, so passes start
 * alike. The benchmark argument sets the number of assets in the bundle.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/BundleProviders.h"
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Tasks.h"

namespace {

using quorvex::AssetBundleLocation;
using quorvex::AssetLocationGroup;

// Timing that records nothing, so the service's calls for it add little to the measured load.
class NullSample final : public quorvex::ITimingSample {
public:
    double GetElapsed() const override { return 0; }
    void Dispose() override {}
};

class NullTiming final : public quorvex::ITimingService {
public:
    std::shared_ptr<quorvex::ITimingSample> Trace(const std::string&, const std::string&) override {
        return std::make_shared<NullSample>();
    }
    void Trace(const quorvex::TimingSampleData&) override {}
    void RecordAppInitializeEnd(double) override {}
    void RecordFirstInteractiveFrame() override {}
    void FlushStartupData() override {}
};

const AssetBundleLocation kLocation{"benchbundle", AssetLocationGroup::ChapterAssets};

// A chapter-sized bundle: templates with a few nodes each.
std::string BundleText(int assets) {
    std::vector<platform::AssetBundle::Entry> entries;
    for (int i = 0; i < assets; ++i) {
        const std::string name = "piece" + std::to_string(i);
        auto node = nlohmann::ordered_json::object({{"name", name}});
        for (int child = 0; child < 4; ++child) {
            // A piece has a root and 4 children, so a bundle of 200 assets holds 1000 nodes.
            node["children"].push_back({{"name", name + "_" + std::to_string(child)},
                                        {"transform", {{"position", {child, 1.5, -2}}}}});
        }
        entries.push_back({"Assets/Export/Enemies/" + name + ".prefab", "GameObject",
                           {{"kind", "prefab"}, {"name", name}, {"root", node}}});
    }
    return platform::AssetBundle::Pack(kLocation.ToString(), entries);
}

// The bytes go through a string stream and are then copied into the returned string, so the read
// floor includes that copy.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A runtime whose package and persistent folders are one fresh folder holding the bundle where the
// package path and the cache path expect it.
struct Setup {
    std::filesystem::path folder;
    std::unique_ptr<platform::Runtime> runtime;
    std::filesystem::path packageFile;
    std::filesystem::path cacheFile;

    explicit Setup(int assets) {
        // mkdtemp writes the unique name over the X's in place, which is why the pattern is a
        // modifiable string and becomes the folder afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        platform::RuntimeOptions options;
        options.persistentDataFolder = options.temporaryCacheFolder = options.packageDataFolder = folder;
        runtime = std::make_unique<platform::Runtime>(options);
        const auto text = BundleText(assets);
        packageFile = folder / quorvex::AssetBundlePaths::GetLocalPathFromLocation(kLocation);
        std::filesystem::create_directories(packageFile.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a benchmark opens it.
        std::ofstream(packageFile, std::ios::binary) << text;
        cacheFile = quorvex::CacheAssetBundleProvider::GetCachePathFromLocation(kLocation);
        std::ofstream(cacheFile, std::ios::binary) << text;
    }
    ~Setup() {
        // The runtime goes while its folders still exist. The removal takes an error code so that
        // a failure there does not throw out of the destructor.
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// One load through the service and the free that unloads it again, frames included.
void LoadAndFree(benchmark::State& state, bool builtIn) {
    Setup setup(static_cast<int>(state.range(0)));
    // This list is what tells the two service benchmarks apart: a bundle named here is taken from
    // the package, and with an empty list it comes from the cache.
    quorvex::BundleCacheBuiltin builtin(
        builtIn ? std::vector<std::string>{quorvex::AssetBundlePaths::GetLocalPathFromLocation(kLocation)}
                : std::vector<std::string>{});
    // Declared after `setup`, so the service is destroyed before the runtime and the folder.
    auto service = quorvex::AssetBundleService::Create(std::make_shared<NullTiming>(), nullptr,
                                                       quorvex::BackendEnvironment::Dev, {}, builtin);
    auto& runtime = *setup.runtime;
    for (auto _ : state) {
        auto load = service->LoadBundle(kLocation, {});
        while (!load.IsCompleted()) runtime.Step();
        if (!load.GetResult().IsSuccess()) {
            state.SkipWithError("the bundle did not load");
            break;
        }
        benchmark::DoNotOptimize(load.GetResult().value.Get());
        // Without this free and the wait for an empty list, the next pass would meet a bundle
        // already loaded instead of loading it.
        service->FreeBundle(kLocation);
        while (!service->GetAllBundles().empty()) runtime.Step();
    }
    // The cache file holds the same text as the package file, so one size serves both benchmarks.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(setup.packageFile)));
}

void BM_ServiceLoadFromPackage(benchmark::State& state) { LoadAndFree(state, true); }
void BM_ServiceLoadFromCache(benchmark::State& state) { LoadAndFree(state, false); }

// Floor: the same bytes read from the file.
void BM_ReadBundleBytes(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadAll(setup.packageFile));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(setup.packageFile)));
}

// Floor: the bare bundle read from the file, parsed, then unloaded, with no service around it.
void BM_BareBundleLoad(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto bundle = platform::AssetBundle::LoadFromFileNow(setup.packageFile);
        if (!bundle) {
            state.SkipWithError("the bundle did not load");
            break;
        }
        bundle->Unload(true);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(setup.packageFile)));
}

BENCHMARK(BM_ServiceLoadFromPackage)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServiceLoadFromCache)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBundleLoad)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBundleBytes)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
