#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/RemoteX/BaseValuesData.h"
#include "Data/DataX/GameDataX.h"
#include "Data/DataX/IClientData.h"

namespace quorvex {

// A DataX document read into its thirteen sections; a section missing from the document is
// none, and so is a row written as null (the row's adaptor then fails, not the document). Built
// fresh for every document.
class ClientDataX final : public IClientData {
public:
    using ParameterSheet = std::map<std::string, std::string>;
    template <class T>
    using Rows = GameDataX::Rows<T>;

    std::optional<ParameterSheet> Globals;
    std::optional<ParameterSheet> ExtraEnergyPopUp;
    std::optional<ParameterSheet> RateUs;
    std::optional<ParameterSheet> LuckyChestWheel;
    std::optional<ParameterSheet> Leaderboard;
    Rows<StoreInfo> Store;
    Rows<SKUInfo> SKU;
    Rows<ChapterInfo> Chapters;
    Rows<GearInfo> GearData;
    Rows<PlayerLevelInfo> PlayerLevel;
    Rows<GearWeights> GearWeightsData;
    Rows<RandomDistributionTypes> RandomDistribution;
    // Chapter id to its base values, in document order.
    std::optional<std::vector<std::pair<std::string, BaseValuesData>>> BaseValues;

    // Reads the document text as a whole: one value that does not fit its field fails the read
    // with FormatException (bad JSON too), and nothing is returned.
    static ClientDataX FromJson(std::string_view text);

    template <class B>
    void Bind(B& b) {
        b("Globals", Globals);
        b("ExtraEnergyPopUp", ExtraEnergyPopUp);
        b("RateUs", RateUs);
        b("LuckyChestWheel", LuckyChestWheel);
        b("Leaderboard", Leaderboard);
        b("Store", Store);
        b("SKU", SKU);
        b("Chapters", Chapters);
        b("GearData", GearData);
        b("PlayerLevel", PlayerLevel);
        b("GearWeightsData", GearWeightsData);
        b("RandomDistribution", RandomDistribution);
        b("BaseValues", BaseValues);
    }
};

}  // namespace quorvex
