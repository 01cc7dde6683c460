/*
 * Turns the fields of the extra-energy source into one ExtraEnergyPopUpData record and lists the
 * same fields by name for the platform. GetData reads the live fields on each call, so a setter's
 * change shows up in the next record without any refresh step.
 */
#include "DataSource/Remote/DataX/ExtraEnergyPopUpScriptableSource.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// The key is left unnamed because it has no effect: GetData(0) and GetData(7) return equal
// records.
ExtraEnergyPopUpData ExtraEnergyPopUpScriptableSource::GetData(const int32_t&) {
    ExtraEnergyPopUpData data;
    data.IsExtraEnergyEnabled = _isExtraEnergyEnabled;
    data.FirstPanelReward = _firstPanelReward;
    data.SecondPanelReward = _secondPanelReward;
    data.FirstPanelAvailableUses = _firstPanelAvailableUses;
    data.SecondPanelAvailableUses = _secondPanelAvailableUses;
    data.FirstPanelFirstTierCost = _firstPanelFirstTierCost;
    data.PlayGameEnergyCost = _playGameEnergyCost;
    data.MinutesToRefillEnergy = _minutesToRefillEnergy;
    data.EnergyRefillAmount = _energyRefillAmount;
    return data;
}

void ExtraEnergyPopUpScriptableSource::DescribeFields(platform::Fields<ExtraEnergyPopUpScriptableSource>& fields) {
    // A new setting needs a line here, one in GetData and a field in the class; the compiler does
    // not report a forgotten one.
    fields.Add("_isExtraEnergyEnabled", &ExtraEnergyPopUpScriptableSource::_isExtraEnergyEnabled)
        .Add("_firstPanelReward", &ExtraEnergyPopUpScriptableSource::_firstPanelReward)
        .Add("_secondPanelReward", &ExtraEnergyPopUpScriptableSource::_secondPanelReward)
        .Add("_firstPanelAvailableUses", &ExtraEnergyPopUpScriptableSource::_firstPanelAvailableUses)
        .Add("_secondPanelAvailableUses", &ExtraEnergyPopUpScriptableSource::_secondPanelAvailableUses)
        .Add("_firstPanelFirstTierCost", &ExtraEnergyPopUpScriptableSource::_firstPanelFirstTierCost)
        .Add("_playGameEnergyCost", &ExtraEnergyPopUpScriptableSource::_playGameEnergyCost)
        .Add("_minutesToRefillEnergy", &ExtraEnergyPopUpScriptableSource::_minutesToRefillEnergy)
        .Add("_energyRefillAmount", &ExtraEnergyPopUpScriptableSource::_energyRefillAmount);
}

PLATFORM_REGISTER_TYPE(ExtraEnergyPopUpScriptableSource)

}  // namespace quorvex
