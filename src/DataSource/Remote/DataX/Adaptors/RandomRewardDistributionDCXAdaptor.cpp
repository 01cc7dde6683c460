#include "DataSource/Remote/DataX/Adaptors/RandomRewardDistributionDCXAdaptor.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

bool Drawable(const RandomRewardDistributionData& data) {
    return data.step > 0 && std::any_of(data.values.begin(), data.values.end(), [](uint16_t v) { return v > 0; });
}

}  // namespace

RandomRewardDistributionData RandomRewardDistributionDCXAdaptor::GetData(const std::string& key) {
    RandomRewardDistributionData data;
    if (_data.TryGetValue(key, data)) return data;
    if (_data.Count() == 0) throw platform::InvalidOperationException("Sequence contains no elements");
    return _data.Values().front();
}

void RandomRewardDistributionDCXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had: an available adaptor without
    // entries would fail every read.
    if (!document || !document->RandomDistribution) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data = {};
    std::set<std::string> names;
    for (size_t i = 0; i < document->RandomDistribution->size(); ++i) {
        const RandomDistributionTypes& row = RowAt((*document->RandomDistribution)[i], "RandomDistribution", i);
        if (row.weightName.empty()) throw platform::ArgumentNullException("key");
        if (!names.insert(row.weightName).second) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.weightName);
        }
        // A draw needs a weight above nothing: without one the built-in distribution of the name serves.
        RandomRewardDistributionData data{row.step, row.values};
        if (!Drawable(data)) {
            DataXParameterReader::ReportFallback("RandomDistribution", row.weightName, std::to_string(row.values.size()) + " values",
                                                 "has no weight to draw by");
            data = BuiltInRecord(row.weightName);
            if (!Drawable(data)) continue;
        }
        _data.Set(row.weightName, std::move(data));
    }
    GameLogger::LogInformation(platform::Format(platform::Culture::Invariant(), "{0} Updated data from DCX - {1} entries",
                                                "RandomRewardDistributionDCXAdaptor", static_cast<int32_t>(_data.Count())));
}

}  // namespace quorvex
