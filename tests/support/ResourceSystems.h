#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

#include "Data/Gear/AllGearsConfiguration.h"
#include "DataSource/IDataCollectionSource.h"
#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"
#include "Rewards/ResourceParser/ResourceParserSystem.h"
#include "Utils/IRandomSource.h"

namespace support {

// A keyed table in memory; an unknown key raises KeyNotFoundException as the content's tables do.
template <class TVal>
class KeyedTable final : public quorvex::IDataCollectionSource<std::string, TVal> {
public:
    std::map<std::string, TVal> rows;

    platform::Subscription SubscribeOnDataChanged(typename quorvex::IDataCollectionSource<std::string, TVal>::DataChangedHandler) override {
        return {};
    }
    TVal GetData(const std::string& key) override {
        auto row = rows.find(key);
        if (row == rows.end()) throw platform::KeyNotFoundException("Key " + key + " not found.");
        return row->second;
    }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(rows.size()); }
    bool IsAvailable() override { return true; }
};

// Answers the draws it is given, in order: NextFloat() the unit draws, NextFloat(min, max) the
// ranged ones as they stand, NextInt(min, max) the integers. With none left, the low end.
class ScriptedRandom final : public quorvex::IRandomSource {
public:
    std::deque<float> unitDraws;
    std::deque<float> rangeDraws;
    std::deque<int32_t> intDraws;

    int32_t seed() const override { return 0; }
    uint32_t callCounter() const override { return _calls; }
    float NextFloat() override { return Take(unitDraws, 0.0f); }
    float NextFloat(float min, float) override { return Take(rangeDraws, min); }
    int32_t NextInt() override { return Take(intDraws, 0); }
    int32_t NextInt(int32_t min, int32_t) override { return Take(intDraws, min); }
    std::shared_ptr<quorvex::IRandomSource> Clone() const override { return std::make_shared<ScriptedRandom>(*this); }

private:
    template <class T>
    T Take(std::deque<T>& draws, T fallback) {
        ++_calls;
        if (draws.empty()) return fallback;
        T value = draws.front();
        draws.pop_front();
        return value;
    }
    uint32_t _calls = 0;
};

// The real parser and converter over tables a test fills in; the converter reads `selectedChapter`.
struct ResourceTables {
    std::shared_ptr<KeyedTable<quorvex::GearData>> gear = std::make_shared<KeyedTable<quorvex::GearData>>();
    std::shared_ptr<KeyedTable<quorvex::GearWeightsData>> gearWeights = std::make_shared<KeyedTable<quorvex::GearWeightsData>>();
    std::shared_ptr<KeyedTable<quorvex::RandomRewardDistributionData>> distributions =
        std::make_shared<KeyedTable<quorvex::RandomRewardDistributionData>>();
    std::shared_ptr<quorvex::AllGearsConfiguration> allGears = std::make_shared<quorvex::AllGearsConfiguration>();
    std::shared_ptr<quorvex::ResourceAllowanceConfiguration> allowances = std::make_shared<quorvex::ResourceAllowanceConfiguration>();
    std::shared_ptr<quorvex::ResourceRoundingConfiguration> rounding = std::make_shared<quorvex::ResourceRoundingConfiguration>();
    std::shared_ptr<int32_t> selectedChapter = std::make_shared<int32_t>(0);

    std::shared_ptr<quorvex::ResourceParserSystem> Parser(std::shared_ptr<quorvex::IRandomSource> random) const {
        return std::make_shared<quorvex::ResourceParserSystem>(gear, gearWeights, allGears, distributions, std::move(random));
    }
    std::shared_ptr<quorvex::ResourceConverterSystem> Converter(
        std::shared_ptr<quorvex::ResourceConverterSystem::FormatHandler> formatter = nullptr) const {
        auto chapter = selectedChapter;
        return std::make_shared<quorvex::ResourceConverterSystem>(allowances, rounding, [chapter] { return *chapter; },
                                                                   std::move(formatter));
    }
};

}  // namespace support
