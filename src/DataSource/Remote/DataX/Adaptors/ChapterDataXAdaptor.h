#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Data/RemoteX/ChapterData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

struct ChapterInfo;

// Serves the "Chapters" rows; the chapter index is the row's position. A new table is built aside and replaces the old one only when every row
// converted, so a failed push never leaves an empty or partial table behind.
class ChapterDataXAdaptor final : public DataAdaptorBase<int32_t, ChapterData> {
public:
    // A position outside the table raises IndexOutOfRangeException.
    ChapterData GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.size()); }
    std::string_view AdaptorName() const override { return "ChapterDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    static ChapterData CheckedRow(const ChapterInfo& row, const ChapterData& builtIn, size_t index);

    std::vector<ChapterData> _data;
};

}  // namespace quorvex
