#pragma once

#include <cstdint>
#include <memory>

#include "DataSource/DataSourceSelector.h"
#include "DataSource/IDataCollectionSource.h"

namespace quorvex {

// How the config system offers one kind to its readers: every read and subscription goes to the
// kind's selector unchanged, so subscribers receive the selector; the kind is always available.
template <class TKey, class TVal>
class ConfigKindSource final : public IDataCollectionSource<TKey, TVal> {
public:
    explicit ConfigKindSource(std::shared_ptr<DataSourceSelector<TKey, TVal>> selector) : _selector(std::move(selector)) {}

    platform::Subscription SubscribeOnDataChanged(typename IDataCollectionSource<TKey, TVal>::DataChangedHandler handler) override {
        return _selector->SubscribeOnDataChanged(std::move(handler));
    }
    TVal GetData(const TKey& key) override { return _selector->GetData(key); }
    bool Contains(const TKey& key) override { return _selector->Contains(key); }
    int32_t GetDataCollectionLength() override { return _selector->GetDataCollectionLength(); }
    bool IsAvailable() override { return true; }

private:
    std::shared_ptr<DataSourceSelector<TKey, TVal>> _selector;
};

}  // namespace quorvex
