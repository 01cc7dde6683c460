#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"

#include "DataSource/IDataCollectionSource.h"

namespace quorvex {

// Stacks sources of one kind, highest priority first, and answers every read from the first
// source that is available at that moment. Only the source added last has its changes
// forwarded, always with the selector itself as the changed source. The sources are not owned.
template <class TKey, class TVal>
class DataSourceSelector final : public IDataCollectionSource<TKey, TVal> {
public:
    using Source = IDataCollectionSource<TKey, TVal>;
    using typename Source::DataChangedHandler;

    explicit DataSourceSelector(std::shared_ptr<Source> baseData) : _currentUpdateSource(baseData) {
        Follow(baseData);
        _sources.reserve(4);
        _sources.push_back(std::move(baseData));
    }
    DataSourceSelector(const DataSourceSelector&) = delete;
    DataSourceSelector& operator=(const DataSourceSelector&) = delete;

    void AddDataSource(std::shared_ptr<Source> newData) {
        _forwarding.Dispose();
        _currentUpdateSource = newData;
        Follow(newData);
        _sources.insert(_sources.begin(), std::move(newData));
    }

    platform::Subscription SubscribeOnDataChanged(DataChangedHandler handler) override {
        return _onDataChanged.Subscribe(std::move(handler));
    }

    TVal GetData(const TKey& key) override {
        Source* source = FirstAvailable();
        return source ? source->GetData(key) : TVal{};
    }

    // Without an available source GetData answers a default record.
    bool Contains(const TKey& key) override {
        Source* source = FirstAvailable();
        return source ? source->Contains(key) : true;
    }

    int32_t GetDataCollectionLength() override {
        Source* source = FirstAvailable();
        return source ? source->GetDataCollectionLength() : 0;
    }

    bool IsAvailable() override { return FirstAvailable() != nullptr; }

    // The source it was built on: the values built into the app.
    const std::shared_ptr<Source>& BaseSource() const { return _sources.back(); }

private:
    // Not cached: a source that becomes available or stops being so counts on the next read.
    Source* FirstAvailable() const {
        for (const auto& source : _sources) {
            if (source && source->IsAvailable()) return source.get();
        }
        return nullptr;
    }

    void Follow(const std::shared_ptr<Source>& source) {
        if (!source) return;
        _forwarding = source->SubscribeOnDataChanged([this](Source&) { _onDataChanged.Invoke(*this); });
    }

    platform::Event<Source&> _onDataChanged;
    std::vector<std::shared_ptr<Source>> _sources;
    std::shared_ptr<Source> _currentUpdateSource;
    platform::Subscription _forwarding;
};

}  // namespace quorvex
