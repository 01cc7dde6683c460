#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"
#include "Rewards/ResourceParser/ResourceParserSystem.h"
#include "Utils/SystemRandomSource.h"

using namespace quorvex;

namespace {

// The shapes of the game's rewards: allowances beside plain coins, like amounts, duplicates by
// rarity, triggers named twice with gear, random ranges and weight-table gear.
const char* const SHAPES[] = {
    "coins:7+allowance(coins:1.3125)",
    "coins:100+coins:50+gems:5",
    "gearduplicates(rare,2)+gearduplicates(epic,1)+coins:25",
    "trigger:offer+coins:10+trigger:offer+gear:common(handgun, plant)",
    "coins:random(10,20,w)+gems:3",
    "gearweight:silver_crate+coins:40",
};

std::vector<std::string> Rewards() {
    std::vector<std::string> rewards;
    for (int i = 0; i < 1'000; ++i) rewards.emplace_back(SHAPES[i % std::size(SHAPES)]);
    return rewards;
}

template <typename T>
class Table final : public IDataCollectionSource<std::string, T> {
public:
    explicit Table(std::map<std::string, T> rows) : _rows(std::move(rows)) {}
    platform::Subscription SubscribeOnDataChanged(typename IDataCollectionSource<std::string, T>::DataChangedHandler) override {
        return {};
    }
    T GetData(const std::string& key) override { return _rows.at(key); }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_rows.size()); }
    bool IsAvailable() override { return true; }

private:
    std::map<std::string, T> _rows;
};

// Wallets that keep a total per wallet and answer at once.
class Wallets final : public platform::IRequestHandler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>,
                      public platform::IRequestHandler<CurrencyBalanceRequest, CurrencyBalanceResponse>,
                      public platform::IRequestHandler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse> {
public:
    CurrencyBeginTransactionResponse Invoke(const CurrencyBeginTransactionRequest& request) override {
        totals[{request.wallet, request.identifier}] += request.details.amount;
        return {true, nullptr};
    }
    CurrencyBalanceResponse Invoke(const CurrencyBalanceRequest& request) override {
        return {request.wallet, totals[{request.wallet, request.identifier}], 0};
    }
    GetGearAndAddToPlayerStateResponse Invoke(const GetGearAndAddToPlayerStateRequest&) override {
        ++gear;
        return {};
    }
    std::map<ResourceKey, int64_t> totals;
    int64_t gear = 0;
};

struct Pipeline {
    std::shared_ptr<SystemRandomSource> random = std::make_shared<SystemRandomSource>(46);
    std::shared_ptr<Table<RandomRewardDistributionData>> distributions =
        std::make_shared<Table<RandomRewardDistributionData>>(std::map<std::string, RandomRewardDistributionData>{
            {"w", {10, {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}}}});
    std::shared_ptr<ResourceParserSystem> parser;
    std::shared_ptr<ResourceConverterSystem> converter;
    std::shared_ptr<Wallets> wallets = std::make_shared<Wallets>();
    std::shared_ptr<ResourceDispenserSystem> dispenser;

    Pipeline() {
        GearData handgun;
        handgun.gearType = "Weapon";
        GearData helmet;
        helmet.gearType = "Headwear";
        GearWeightsData crate;
        crate.rarity = {60, 25, 10, 5, 0, 0};
        crate.element = {40, 20, 20, 20};
        auto allGears = std::make_shared<AllGearsConfiguration>();
        allGears->gearAssetIds = {"handgun", "helmet"};
        parser = std::make_shared<ResourceParserSystem>(
            std::make_shared<Table<GearData>>(std::map<std::string, GearData>{{"handgun", handgun}, {"helmet", helmet}}),
            std::make_shared<Table<GearWeightsData>>(std::map<std::string, GearWeightsData>{{"silver_crate", crate}}), allGears,
            distributions, random);

        auto allowances = std::make_shared<ResourceAllowanceConfiguration>();
        allowances->_data = {{"default", ResourceType::Coins, 0, 50}, {"default", ResourceType::Coins, 5, 80},
                             {"default", ResourceType::Coins, 10, 120}};
        auto rounding = std::make_shared<ResourceRoundingConfiguration>();
        rounding->allowanceRoundingData = {{"default", 0, 10}, {"default", 1000, 100}};
        converter = std::make_shared<ResourceConverterSystem>(allowances, rounding, [] { return 6; }, nullptr);
        dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
            wallets, wallets, converter, converter, converter, nullptr, wallets, distributions, random});
    }
};

// The road of a reward: parsed and drawn, converted and squashed for showing, then granted.
void BM_ParseConvertSquashDispense(benchmark::State& state) {
    const auto rewards = Rewards();
    Pipeline pipeline;
    for (auto _ : state) {
        for (const auto& reward : rewards) {
            auto group = pipeline.parser->Parse(reward);
            benchmark::DoNotOptimize(pipeline.converter->Invoke(ResourceSquashConvertRequest{group}).resources);
            benchmark::DoNotOptimize(pipeline.dispenser->Dispense(group, false, "bench"));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rewards.size()));
}

// The floor: the bare string parser over the same texts.
void BM_StringParseOnly(benchmark::State& state) {
    const auto rewards = Rewards();
    for (auto _ : state)
        for (const auto& reward : rewards) benchmark::DoNotOptimize(ResourceStringParser().Parse(reward));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rewards.size()));
}

}  // namespace

BENCHMARK(BM_ParseConvertSquashDispense)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StringParseOnly)->Unit(benchmark::kMicrosecond);
