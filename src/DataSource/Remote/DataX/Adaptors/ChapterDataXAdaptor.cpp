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
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->Chapters) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data.clear();
    _data.reserve(document->Chapters->size());
    for (size_t i = 0; i < document->Chapters->size(); ++i) {
        const ChapterInfo& row = RowAt((*document->Chapters)[i], "Chapters", i);
        _data.push_back({row.MapName, row.MetaBgAssetId, row.QuorvexBgAssetId, row.Req1Reward, row.Req2Reward, row.Req3Reward,
                         row.TitleKey, row.DescriptionKey});
    }
    GameLogger::LogInformation("[ChapterDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
