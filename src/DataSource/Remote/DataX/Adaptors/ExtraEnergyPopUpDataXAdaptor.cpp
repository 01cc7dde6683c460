#include "DataSource/Remote/DataX/Adaptors/ExtraEnergyPopUpDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Constants/DataXNames.h"
#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void ExtraEnergyPopUpDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->ExtraEnergyPopUp) throw platform::NullReferenceException();
    const auto& sheet = *document->ExtraEnergyPopUp;
    if (sheet.find("IsExtraEnergyEnabled") == sheet.end()) {
        _isFailed = true;
        GameLogger::LogWarning("[ExtraEnergyPopUpDataXAdaptor] : Could not locate required keys in extraEnergyPopUp");
        return;
    }
    ExtraEnergyPopUpData data;
    data.IsExtraEnergyEnabled = DataXParameterReader::Switch(sheet, "IsExtraEnergyEnabled");
    data.FirstPanelReward = DataXParameterReader::Integer(sheet, "FirstPanelReward");
    data.SecondPanelReward = DataXParameterReader::Integer(sheet, "SecondPanelReward");
    data.FirstPanelAvailableUses = DataXParameterReader::Integer(sheet, "FirstPanelAvailableUses");
    data.SecondPanelAvailableUses = DataXParameterReader::Integer(sheet, "SecondPanelAvailableUses");
    data.FirstPanelFirstTierCost = DataXParameterReader::Integer(sheet, "FirstPanelFirstTierCost");
    data.PlayGameEnergyCost = DataXParameterReader::Integer(sheet, DataXNames::PLAY_GAME_ENERGY_COST);
    data.MinutesToRefillEnergy = DataXParameterReader::Integer(sheet, "MinutesToRefillEnergy");
    data.EnergyRefillAmount = DataXParameterReader::Integer(sheet, "EnergyRefillAmount");
    _data = data;
    GameLogger::LogInformation("[ExtraEnergyPopUpDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
