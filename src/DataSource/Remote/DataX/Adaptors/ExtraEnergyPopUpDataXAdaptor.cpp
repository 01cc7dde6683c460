/*
 * Fills one energy pop-up record from the "ExtraEnergyPopUp" sheet of a pushed document. The base
 * class calls the update, which checks the section and its key, takes the built-in record for
 * fallbacks, reads field by field, and then replaces the stored record.
 */
#include "DataSource/Remote/DataX/Adaptors/ExtraEnergyPopUpDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Constants/DataXNames.h"
#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void ExtraEnergyPopUpDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->ExtraEnergyPopUp) throw platform::NullReferenceException();
    const auto& sheet = *document->ExtraEnergyPopUp;
    // This key decides whether the sheet is used at all. Without it IsAvailable turns false, so
    // readers fall through to the built-in source.
    if (sheet.find("IsExtraEnergyEnabled") == sheet.end()) {
        _isFailed = true;
        GameLogger::LogWarning("[ExtraEnergyPopUpDataXAdaptor] : Could not locate required keys in extraEnergyPopUp");
        return;
    }
    const ExtraEnergyPopUpData builtIn = BuiltInRecord(0);
    const DataXParameterReader read(sheet, "ExtraEnergyPopUp");
    ExtraEnergyPopUpData data;
    data.IsExtraEnergyEnabled = read.Switch("IsExtraEnergyEnabled", builtIn.IsExtraEnergyEnabled);
    data.FirstPanelReward = read.Integer("FirstPanelReward", builtIn.FirstPanelReward);
    data.SecondPanelReward = read.Integer("SecondPanelReward", builtIn.SecondPanelReward);
    data.FirstPanelAvailableUses = read.Integer("FirstPanelAvailableUses", builtIn.FirstPanelAvailableUses);
    data.SecondPanelAvailableUses = read.Integer("SecondPanelAvailableUses", builtIn.SecondPanelAvailableUses);
    data.FirstPanelFirstTierCost = read.Integer("FirstPanelFirstTierCost", builtIn.FirstPanelFirstTierCost);
    data.PlayGameEnergyCost = read.Integer(DataXNames::PLAY_GAME_ENERGY_COST, builtIn.PlayGameEnergyCost);
    // The minimum is 1 here instead of the default 0, so "0" minutes keeps the built-in interval.
    data.MinutesToRefillEnergy = read.Integer("MinutesToRefillEnergy", builtIn.MinutesToRefillEnergy, 1);
    data.EnergyRefillAmount = read.Integer("EnergyRefillAmount", builtIn.EnergyRefillAmount);
    // Assigned only after the last read, so an exception on the way leaves the previous record
    // whole.
    _data = data;
    GameLogger::LogInformation("[ExtraEnergyPopUpDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
