/*
 * Bundles in-memory tables with factories for the real parser and converter. The systems share the
 * tables through shared pointers, so a test fills the objects held here and asks Parser or
 * Converter for a system over them. Each call makes a new system, yet all those made from one
 * bundle share its data.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Data/Gear/AllGearsConfiguration.h"
#include "DataSource/IDataCollectionSource.h"
#include "Game/ResourceConverterSystem/ResourceConverterSystem.h"
#include "Rewards/ResourceParser/ResourceParserSystem.h"
#include "Utils/IRandomSource.h"
#include "support/FakeDataSource.h"
#include "support/FakeRandomSource.h"

namespace support {

// A keyed table in memory; an unknown key raises KeyNotFoundException as the content's tables do.
template <class TVal>
using KeyedTable = fakes::DataTable<std::string, TVal>;

// The real parser and converter over tables a test fills in; the converter reads `selectedChapter`.
struct ResourceTables {
    // Change the table's contents, not the pointer: a parser already made keeps the table it was
    // given.
    std::shared_ptr<KeyedTable<quorvex::GearData>> gear = std::make_shared<KeyedTable<quorvex::GearData>>();
    std::shared_ptr<KeyedTable<quorvex::GearWeightsData>> gearWeights = std::make_shared<KeyedTable<quorvex::GearWeightsData>>();
    std::shared_ptr<KeyedTable<quorvex::RandomRewardDistributionData>> distributions =
        std::make_shared<KeyedTable<quorvex::RandomRewardDistributionData>>();
    std::shared_ptr<quorvex::AllGearsConfiguration> allGears = std::make_shared<quorvex::AllGearsConfiguration>();
    // Allowances and rounding go to the converter alone; the gear tables and distributions go to
    // the parser alone.
    std::shared_ptr<quorvex::ResourceAllowanceConfiguration> allowances = std::make_shared<quorvex::ResourceAllowanceConfiguration>();
    std::shared_ptr<quorvex::ResourceRoundingConfiguration> rounding = std::make_shared<quorvex::ResourceRoundingConfiguration>();
    std::shared_ptr<int32_t> selectedChapter = std::make_shared<int32_t>(0);

    std::shared_ptr<quorvex::ResourceParserSystem> Parser(std::shared_ptr<quorvex::IRandomSource> random) const {
        return std::make_shared<quorvex::ResourceParserSystem>(gear, gearWeights, allGears, distributions, std::move(random));
    }
    std::shared_ptr<quorvex::ResourceConverterSystem> Converter(
        std::shared_ptr<quorvex::ResourceConverterSystem::FormatHandler> formatter = nullptr) const {
        // The lambda captures a copy of the shared pointer rather than this, so a converter may
        // outlive the bundle. The number is read at each call: after *selectedChapter = 3, a
        // converter made earlier at 0 gets 3 the next time it asks.
        auto chapter = selectedChapter;
        return std::make_shared<quorvex::ResourceConverterSystem>(allowances, rounding, [chapter] { return *chapter; },
                                                                   std::move(formatter));
    }
};

}  // namespace support
