#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/core/Event.h"

#include "DataSource/IDataCollectionSource.h"

namespace quorvex {

// The base of the built-in configuration assets: always available, values set in content. Their
// change is raised only by the editor's validation after an edit, never in the running game.
template <class TKey, class TVal>
class ScriptableDataSource : public platform::DataAsset, public IDataCollectionSource<TKey, TVal> {
public:
    platform::Subscription SubscribeOnDataChanged(typename IDataCollectionSource<TKey, TVal>::DataChangedHandler handler) override {
        return _onDataChanged.Subscribe(std::move(handler));
    }
    bool IsAvailable() override { return true; }
    void OnValidate() { _onDataChanged.Invoke(*this); }

protected:
    platform::Event<IDataCollectionSource<TKey, TVal>&> _onDataChanged;
};

}  // namespace quorvex
