/*
 * Builds the gear table from the pushed rows and then fills the gaps from the built-in table. Rows
 * that fail a check are logged and skipped, so they never end the update. Lookups by id or
 * position read the merged result.
 */
#include "DataSource/Remote/DataX/Adaptors/GearDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "DataSource/Remote/DataX/GearDataScriptableSource.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

// A position holds only until the next update, which rebuilds the table; the gear id is the
// lasting key.
GearData GearDataXAdaptor::GetDataByIndex(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _data.Count()) throw platform::IndexOutOfRangeException();
    return _data.Values()[static_cast<size_t>(index)];
}

void GearDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->GearData) throw platform::NullReferenceException();
    // Null when the built-in source is absent or of another type; the merge at the end is then
    // skipped.
    const auto* builtIn = dynamic_cast<const GearDataScriptableSource*>(BuiltInSource().get());
    // A fresh table: a row that does not fit costs only itself, and a gear the app ships keeps
    // its built-in row, so no owned gear loses its data to a bad row.
    _data = {};
    for (size_t i = 0; i < document->GearData->size(); ++i) {
        const auto& maybeRow = (*document->GearData)[i];
        const std::string name = "row " + std::to_string(i);
        if (!maybeRow) {
            DataXParameterReader::ReportFallback("GearData", name, "null", "is no gear row");
            continue;
        }
        const GearInfo& row = *maybeRow;
        if (!DataXParameterReader::IsPlainAssetId(row.GeneralId)) {
            DataXParameterReader::ReportFallback("GearData", name + " GeneralId", row.GeneralId, "is no gear id");
            continue;
        }
        // The first accepted row wins. A row skipped by a check does not claim its id, so a later
        // good row with that id is still taken.
        if (_data.ContainsKey(row.GeneralId)) {
            DataXParameterReader::ReportFallback("GearData", name + " GeneralId", row.GeneralId, "repeats an earlier row");
            continue;
        }
        if (row.GearType.empty() || row.TitleKeys.empty()) {
            DataXParameterReader::ReportFallback("GearData", name + " of " + row.GeneralId, row.GearType, "lacks its type or titles");
            continue;
        }
        _data.Set(row.GeneralId, {row.GeneralId, row.GearType, row.TitleKeys, row.MythicalTitleKeys});
    }
    if (builtIn) {
        const auto& keys = builtIn->_data.Keys();
        // Built-in gears go behind the pushed ones: pushed A, C with built-in A, B gives A, C, B,
        // where A is the pushed row.
        for (size_t i = 0; i < keys.size(); ++i)
            if (!_data.ContainsKey(keys[i])) _data.Set(keys[i], builtIn->_data.Values()[i]);
    }
    GameLogger::LogInformation("[GearDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
