#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/WithCancellation.h"

#include "AssetManagement/AssetService.h"

namespace quorvex::sellxfakes {

// Live-ops assets by name, with the reference contract of the real service: a load that returns
// holds one reference until freed, one that throws (cancelled included) holds none. A name can
// be held back until the test releases it, or made to fail.
class Assets final : public IAssetService {
public:
    std::map<std::string, platform::ObjectRef<platform::GameObject>> objects;
    std::set<std::string> failing;
    std::map<std::string, std::shared_ptr<platform::TaskCompletionSource<>>> gates;
    std::map<std::string, int> held;
    std::vector<std::string> loads;
    std::vector<std::string> freed;
    // A held load that ends with its asset even when its caller gave up meanwhile.
    bool holdIgnoresCancellation = false;

    // The next loads of the name wait until Release.
    void Hold(const std::string& name) { gates[name] = std::make_shared<platform::TaskCompletionSource<>>(); }
    void Release(const std::string& name) {
        if (auto found = gates.find(name); found != gates.end()) {
            auto gate = found->second;
            gates.erase(found);
            gate->TrySetResult();
        }
    }
    int Held() const {
        int total = 0;
        for (const auto& [name, count] : held) total += count;
        return total;
    }

    bool IsAvailableLocally(const AssetLocation&) override { return true; }
    void Preload(const AssetLocation&) override {}
    platform::Task<> Reset(platform::CancellationToken) override { return platform::Task<>::Completed(); }
    const AssetMap& GetAllAssets() const override { return _assets; }

protected:
    platform::Task<std::shared_ptr<AssetReference>> Acquire(AssetKey key, Loader, platform::CancellationToken token) override {
        const std::string name = key.location.assetName;
        loads.push_back(name);
        if (auto gate = gates.find(name); gate != gates.end()) {
            auto waiting = gate->second->GetTask();
            if (holdIgnoresCancellation) co_await waiting;
            else co_await platform::WithCancellation(std::move(waiting), token);
        }
        if (!holdIgnoresCancellation) token.ThrowIfCancellationRequested();
        auto reference = std::make_shared<AssetReference>(key.requestedType);
        if (failing.count(name)) {
            reference->result.exception = std::make_exception_ptr(platform::InvalidOperationException("no asset " + name));
        } else if (auto found = objects.find(name); found != objects.end()) {
            reference->result.value = platform::ObjectRef<platform::Object>(found->second.Get());
        }
        ++held[name];
        co_return reference;
    }
    void Free(const AssetKey& key) override {
        freed.push_back(key.location.assetName);
        --held[key.location.assetName];
    }

private:
    AssetMap _assets;
};

}  // namespace quorvex::sellxfakes
