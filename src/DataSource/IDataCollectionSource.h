#pragma once

#include <cstdint>
#include <functional>

#include "platform/Exceptions.h"
#include "platform/core/Subscription.h"

namespace quorvex {

// A keyed source of one kind of configuration records. TKey is the record's position (kinds of
// one record ignore it) or a text key.
template <class TKey, class TVal>
class IDataCollectionSource {
public:
    using DataChangedHandler = std::function<void(IDataCollectionSource<TKey, TVal>& source)>;

    virtual ~IDataCollectionSource() = default;

    // The handler receives the source that reports the change; disposing the subscription removes it.
    [[nodiscard]] virtual platform::Subscription SubscribeOnDataChanged(DataChangedHandler handler) = 0;
    virtual TVal GetData(const TKey& key) = 0;
    // Whether GetData answers the key rather than throwing. The default asks GetData itself; a
    // source that holds its records overrides it to look without copying one.
    virtual bool Contains(const TKey& key) {
        try {
            (void)GetData(key);
            return true;
        } catch (const platform::Exception&) {
            return false;
        }
    }
    virtual int32_t GetDataCollectionLength() = 0;
    virtual bool IsAvailable() = 0;
};

}  // namespace quorvex
