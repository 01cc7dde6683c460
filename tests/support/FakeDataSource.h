#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/core/Event.h"

#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"

namespace fakes {

// What every in-memory source shares: `available` is what IsAvailable() answers, and
// RaiseChanged() calls the handlers still subscribed, as a source does when new data arrives.
template <class TKey, class TVal>
class DataSourceBase : public quorvex::IDataCollectionSource<TKey, TVal> {
public:
    using Handler = typename quorvex::IDataCollectionSource<TKey, TVal>::DataChangedHandler;

    bool available = true;

    [[nodiscard]] platform::Subscription SubscribeOnDataChanged(Handler handler) override {
        return _changed.Subscribe(std::move(handler));
    }
    bool IsAvailable() override { return available; }

    void RaiseChanged() { _changed.Invoke(*this); }
    size_t Subscribers() const { return _changed.Count(); }

private:
    platform::Event<quorvex::IDataCollectionSource<TKey, TVal>&> _changed;
};

// A kind of one record (the globals, a popup's settings): every key answers `record`, and the
// length is `length`.
template <class TVal, class TKey = int32_t>
class OneRecord final : public DataSourceBase<TKey, TVal> {
public:
    OneRecord() = default;
    explicit OneRecord(TVal initial) : record(std::move(initial)) {}

    TVal record{};
    int32_t length = 1;

    TVal GetData(const TKey&) override { return record; }
    int32_t GetDataCollectionLength() override { return length; }
};

// A keyed table in memory (for a positional one, keys 0 .. n-1). A key not in `rows` is answered by
// `make` when a test sets it, else raises KeyNotFoundException as the content's tables do. The length
// is the row count unless a test sets `length`.
template <class TKey, class TVal>
class DataTable final : public DataSourceBase<TKey, TVal> {
public:
    DataTable() = default;
    // Rows 0 .. count-1 of default records, as a positional table of `count` records.
    explicit DataTable(int32_t count) requires std::is_integral_v<TKey> {
        for (int32_t i = 0; i < count; ++i) rows[static_cast<TKey>(i)] = TVal{};
    }

    // `count` records of defaults that every key answers, for a table only its length matters of.
    static std::shared_ptr<DataTable> Blank(int32_t count) {
        auto table = std::make_shared<DataTable>();
        table->length = count;
        table->make = [](const TKey&) { return TVal{}; };
        return table;
    }

    std::map<TKey, TVal> rows;
    std::function<TVal(const TKey&)> make;
    std::optional<int32_t> length;

    TVal GetData(const TKey& key) override {
        auto row = rows.find(key);
        if (row != rows.end()) return row->second;
        if (make) return make(key);
        throw platform::KeyNotFoundException("Key " + KeyText(key) + " not found.");
    }
    int32_t GetDataCollectionLength() override { return length ? *length : static_cast<int32_t>(rows.size()); }

private:
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<TKey, std::string>)
            return std::string(key);
        else
            return std::to_string(key);
    }
};

// A positional table: records by index.
template <class TVal>
using RecordTable = DataTable<int32_t, TVal>;

}  // namespace fakes
