#include "DataSource/Remote/DataX/Adaptors/GearWeightsDataXAdaptor.h"

#include <cmath>
#include <initializer_list>

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

bool Weighs(std::initializer_list<float> weights) {
    float total = 0;
    for (float weight : weights) {
        if (!std::isfinite(weight) || weight < 0) return false;
        total += weight;
    }
    return total > 0 && std::isfinite(total);
}

bool Drawable(const GearWeightsData& w) {
    return Weighs({w.rarity.common, w.rarity.uncommon, w.rarity.rare, w.rarity.epic, w.rarity.legendary, w.rarity.mythical}) &&
           Weighs({w.element.plant, w.element.acid, w.element.fire, w.element.electricity});
}

}  // namespace

void GearWeightsDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->GearWeightsData) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data = {};
    for (size_t i = 0; i < document->GearWeightsData->size(); ++i) {
        const GearWeights& row = RowAt((*document->GearWeightsData)[i], "GearWeightsData", i);
        if (row.CategoryName.empty()) throw platform::ArgumentNullException("key");
        if (_data.ContainsKey(row.CategoryName)) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.CategoryName);
        }
        GearWeightsData weights{row.rarities, row.elementTypes};
        // A table no draw can pick from, or one a weight below nothing skews, takes the built-in table of its name.
        if (!Drawable(weights)) {
            DataXParameterReader::ReportFallback("GearWeightsData", row.CategoryName, "rarities or elements", "have no weight to draw by");
            weights = BuiltInRecord(row.CategoryName);
            if (!Drawable(weights)) continue;
        }
        _data.Set(row.CategoryName, weights);
    }
    GameLogger::LogInformation("[GearWeightsDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
