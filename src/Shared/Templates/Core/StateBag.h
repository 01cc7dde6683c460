#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/compat/DateTime.h"

#include "Base/OrderedMap.h"

namespace quorvex {

// A typed view over a text map that its owner keeps and saves. Values are written and read in
// the invariant culture, so stored state never depends on the device's language. Every write
// changes the map, then tells onStateChanged (the key), then the mark-dirty action.
class StateBag {
public:
    // Insertion order, so a stored bag reads back key for key as it was written.
    using Source = OrderedMap<std::string, std::string>;

    // The map is not copied: every change is a change of the owner's map.
    StateBag(Source& source, std::function<void()> markDirtyAction = {});

    std::function<void(const std::string& key)> onStateChanged;

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    void Set(const std::string& key, int32_t value);
    void Set(const std::string& key, uint32_t value);
    void Set(const std::string& key, float value);
    void Set(const std::string& key, bool value);
    // The invariant general date-and-time text; GetDateTime does not read it back.
    void Set(const std::string& key, const platform::DateTime& value);

    // Also when the key is absent.
    void Remove(const std::string& key);
    bool HasKey(const std::string& key) const;
    // Calls the mark-dirty action only.
    void Clear();

    // Getters never fail: absent or malformed values give the default.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    // Decimal milliseconds since the Unix epoch, as UTC.
    platform::DateTime GetDateTime(const std::string& key, const platform::DateTime& defaultValue) const;

private:
    const std::string* Find(const std::string& key) const;

    Source* _source;
    std::function<void()> _markDirtyAction;
};

}  // namespace quorvex
