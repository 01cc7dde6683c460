#include "DataSource/Remote/DataX/Adaptors/RandomRewardDistributionDCXAdaptor.h"

#include "platform/Exceptions.h"
#include "platform/compat/Format.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

RandomRewardDistributionData RandomRewardDistributionDCXAdaptor::GetData(const std::string& key) {
    RandomRewardDistributionData data;
    if (_data.TryGetValue(key, data)) return data;
    if (_data.Count() == 0) throw platform::InvalidOperationException("Sequence contains no elements");
    return _data.Values().front();
}

void RandomRewardDistributionDCXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->RandomDistribution) throw platform::NullReferenceException();
    platform::SerializableDictionary<std::string, RandomRewardDistributionData> data;
    for (const auto& row : *document->RandomDistribution) {
        if (row.weightName.empty()) throw platform::ArgumentNullException("key");
        if (data.ContainsKey(row.weightName)) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.weightName);
        }
        data.Set(row.weightName, {row.step, row.values});
    }
    _data = std::move(data);
    GameLogger::LogInformation(platform::Format(platform::Culture::Invariant(), "{0} Updated data from DCX - {1} entries",
                                                "RandomRewardDistributionDCXAdaptor", static_cast<int32_t>(_data.Count())));
}

}  // namespace quorvex
