#include "DataSource/Remote/DataX/Adaptors/ChapterDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

ChapterData ChapterDataXAdaptor::GetData(const int32_t& key) {
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

namespace {

// Each value that does not fit costs only itself: the built-in chapter's value stands in for it.
std::string Checked(const std::string& value, const std::string& builtIn, size_t row, const char* column, bool isResource) {
    const std::string name = "row " + std::to_string(row) + " " + column;
    std::string why;
    if (isResource) {
        if (value.empty() || DataXParameterReader::ReadsAsResource(value, why)) return value;
    } else {
        if (DataXParameterReader::IsPlainAssetId(value)) return value;
        why = "is no asset id";
    }
    DataXParameterReader::ReportFallback("Chapters", name, value, why);
    return builtIn;
}

}  // namespace

ChapterData ChapterDataXAdaptor::CheckedRow(const ChapterInfo& row, const ChapterData& builtIn, size_t index) {
    return {row.MapName,
            Checked(row.MetaBgAssetId, builtIn.metaBgAssetId, index, "MetaBgAssetId", false),
            Checked(row.QuorvexBgAssetId, builtIn.quorvexBgAssetId, index, "QuorvexBgAssetId", false),
            Checked(row.Req1Reward, builtIn.req1Reward, index, "Req1Reward", true),
            Checked(row.Req2Reward, builtIn.req2Reward, index, "Req2Reward", true),
            Checked(row.Req3Reward, builtIn.req3Reward, index, "Req3Reward", true),
            row.TitleKey,
            row.DescriptionKey};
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
        _data.push_back(CheckedRow(row, BuiltInRecord(static_cast<int32_t>(i)), i));
    }
    GameLogger::LogInformation("[ChapterDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
