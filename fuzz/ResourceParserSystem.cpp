// A reward text comes from remote data: any text must parse and resolve into a group, or fail with
// the string parser's ArgumentException (or its KeyNotFoundException for a random-group entry
// that names no resource kind). A resolved group holds no random group and no weight table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "Resource/GearResourceItem.h"
#include "Resource/RandomResourceGroup.h"
#include "Rewards/ResourceParser/ResourceParserSystem.h"
#include "Utils/SystemRandomSource.h"

using namespace quorvex;

namespace {

// Answers every key, so that only the text can make a parse fail.
template <class TVal>
class AnyKeyTable final : public IDataCollectionSource<std::string, TVal> {
public:
    explicit AnyKeyTable(TVal (*row)(const std::string&)) : _row(row) {}
    platform::Subscription SubscribeOnDataChanged(typename IDataCollectionSource<std::string, TVal>::DataChangedHandler) override {
        return {};
    }
    TVal GetData(const std::string& key) override { return _row(key); }
    int32_t GetDataCollectionLength() override { return 1; }
    bool IsAvailable() override { return true; }

private:
    TVal (*_row)(const std::string&);
};

void CheckResolved(const IResourceGroup& group) {
    for (const auto& item : group.Items()) {
        if (!item) std::abort();
        if (auto gear = std::dynamic_pointer_cast<GearResourceItem>(item); gear && !gear->WeightName.empty()) std::abort();
    }
    for (const auto& child : group.ChildGroups()) {
        if (!child || dynamic_cast<const RandomResourceGroup*>(child.get())) std::abort();
        CheckResolved(*child);
    }
}

ResourceParserSystem& System() {
    static auto allGears = [] {
        auto configuration = std::make_shared<AllGearsConfiguration>();
        configuration->gearAssetIds = {"handgun", "cap"};
        return configuration;
    }();
    static ResourceParserSystem system(
        std::make_shared<AnyKeyTable<GearData>>(
            [](const std::string& id) { return GearData{id, id == "handgun" ? "Weapon" : "Headwear", {}, {}}; }),
        std::make_shared<AnyKeyTable<GearWeightsData>>(
            [](const std::string&) { return GearWeightsData{{1, 1, 1, 0, 0, 0}, {0, 1, 1, 1}}; }),
        allGears,
        std::make_shared<AnyKeyTable<RandomRewardDistributionData>>(
            [](const std::string&) { return RandomRewardDistributionData{10, {1, 0, 3, 5}}; }),
        std::make_shared<SystemRandomSource>(1));
    return system;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto group = System().Parse(text);
        if (!group) std::abort();
        CheckResolved(*group);
    } catch (const platform::ArgumentException& e) {
        if (e.Message().rfind("[ResourceStringParser] ", 0) != 0) std::abort();
    } catch (const platform::KeyNotFoundException&) {
    }
    return 0;
}
