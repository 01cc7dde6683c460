#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/core/Event.h"

#include "DataSource/IDataCollectionSource.h"
#include "DataSource/Remote/DataX/Adaptors/IDataAdaptor.h"

namespace quorvex {

// An adaptor serves its kind while it holds a document's data and has not marked itself failed;
// otherwise readers fall through to the built-in source below it.
template <class TKey, class TVal>
class DataAdaptorBase : public IDataAdaptor, public IDataCollectionSource<TKey, TVal> {
public:
    // An update that fails leaves the flags as they were and reaches the caller; the data are what
    // the update got to (a row adaptor keeps the rows before the bad one). One that only marks the
    // adaptor failed still counts as received.
    void PushData(const std::shared_ptr<const IClientData>& configData) override {
        if (!configData) return;
        OnConfigUpdated(*configData);
        _receivedInitialData = true;
        _onDataChanged.Invoke(*this);
    }

    void ResetData() override {
        _receivedInitialData = false;
        _onDataChanged.Invoke(*this);
    }

    platform::Subscription SubscribeOnDataChanged(typename IDataCollectionSource<TKey, TVal>::DataChangedHandler handler) override {
        return _onDataChanged.Subscribe(std::move(handler));
    }

    bool IsAvailable() override { return _receivedInitialData && !_isFailed; }

    // The built-in values a bad remote value falls back to, one value at a time.
    void SetBuiltIn(std::shared_ptr<IDataCollectionSource<TKey, TVal>> builtIn) { _builtIn = std::move(builtIn); }

protected:
    virtual void OnConfigUpdated(const IClientData& configData) = 0;

    const std::shared_ptr<IDataCollectionSource<TKey, TVal>>& BuiltInSource() const { return _builtIn; }

    // The built-in record of a key; a default record without a built-in source.
    TVal BuiltInRecord(const TKey& key) const {
        try {
            if (_builtIn && _builtIn->IsAvailable() && _builtIn->GetDataCollectionLength() > 0) return _builtIn->GetData(key);
        } catch (const platform::Exception&) {
            // A key the app does not know has no built-in record.
        }
        return TVal{};
    }

    // A row written as null fails the update at that row.
    template <class Row>
    static const Row& RowAt(const std::optional<Row>& row, const char* section, size_t index) {
        if (!row) throw platform::NullReferenceException("Row " + std::to_string(index) + " of \"" + section + "\" is null.");
        return *row;
    }

    bool _isFailed = false;

private:
    std::shared_ptr<IDataCollectionSource<TKey, TVal>> _builtIn;
    platform::Event<IDataCollectionSource<TKey, TVal>&> _onDataChanged;
    bool _receivedInitialData = false;
};

}  // namespace quorvex
