/*
 * Holds the extra-energy popup and energy settings as plain public fields with a setter each, and
 * hands them out together as one record through GetData.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
// A declaration is enough here since DescribeFields takes Fields by reference; the .cpp includes
// the full template.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in extra-energy popup and energy economy. One record, whatever the key.
class ExtraEnergyPopUpScriptableSource final : public ScriptableDataSource<int32_t, ExtraEnergyPopUpData> {
public:
    // Every field starts at false or 0, so an instance that nothing has filled in reports the
    // feature as off with zero costs and rewards.
    bool _isExtraEnergyEnabled = false;
    int32_t _firstPanelReward = 0;
    int32_t _secondPanelReward = 0;
    int32_t _firstPanelAvailableUses = 0;
    int32_t _secondPanelAvailableUses = 0;
    int32_t _firstPanelFirstTierCost = 0;
    int32_t _playGameEnergyCost = 0;
    int32_t _minutesToRefillEnergy = 0;
    int32_t _energyRefillAmount = 0;

    ExtraEnergyPopUpData GetData(const int32_t& key) override;
    // Fixed at 1 because the fields make up a single record.
    int32_t GetDataCollectionLength() override { return 1; }

    // Setters store the value as given, negative numbers included, and leave records returned
    // earlier unchanged.
    void SetIsExtraEnergyEnabled(bool value) { _isExtraEnergyEnabled = value; }
    void SetFirstPanelReward(int32_t value) { _firstPanelReward = value; }
    void SetSecondPanelReward(int32_t value) { _secondPanelReward = value; }
    void SetFirstPanelAvailableUses(int32_t value) { _firstPanelAvailableUses = value; }
    void SetSecondPanelAvailableUses(int32_t value) { _secondPanelAvailableUses = value; }
    void SetFirstPanelFirstTierCost(int32_t value) { _firstPanelFirstTierCost = value; }
    void SetPlayGameEnergyCost(int32_t value) { _playGameEnergyCost = value; }
    void SetMinutesToRefillEnergy(int32_t value) { _minutesToRefillEnergy = value; }
    void SetEnergyRefillAmount(int32_t value) { _energyRefillAmount = value; }

    static void DescribeFields(platform::Fields<ExtraEnergyPopUpScriptableSource>& fields);
};

}  // namespace quorvex
