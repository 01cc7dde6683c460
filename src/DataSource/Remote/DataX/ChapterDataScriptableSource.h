#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/RemoteX/ChapterData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in chapter entries, read by position.
class ChapterDataScriptableSource final : public ScriptableDataSource<int32_t, ChapterData> {
public:
    std::vector<ChapterData> _data;

    // A position outside the array raises IndexOutOfRangeException.
    ChapterData GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.size()); }
    void SetChapterData(std::vector<ChapterData> data) { _data = std::move(data); }

    static void DescribeFields(platform::Fields<ChapterDataScriptableSource>& fields);
};

}  // namespace quorvex
