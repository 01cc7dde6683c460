#include "DataSource/Remote/DataX/Adaptors/ChapterDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

ChapterData ChapterDataXAdaptor::GetData(const int32_t& key) {
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void ChapterDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->Chapters) throw platform::NullReferenceException();
    std::vector<ChapterData> data;
    data.reserve(document->Chapters->size());
    for (const auto& row : *document->Chapters) {
        data.push_back({row.MapName, row.MetaBgAssetId, row.QuorvexBgAssetId, row.Req1Reward, row.Req2Reward, row.Req3Reward,
                        row.TitleKey, row.DescriptionKey});
    }
    _data = std::move(data);
    GameLogger::LogInformation("[ChapterDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
