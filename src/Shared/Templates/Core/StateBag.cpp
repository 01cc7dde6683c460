/*
 * Stores typed values as text in a map it points to but does not own, and parses them back on
 * reading. The typed Set overloads turn their value into text and go through the string overload,
 * so one place does the write and its notifications. The getters share Find and fall back to the
 * caller's default. The map must outlive the bag.
 */
#include "Shared/Templates/Core/StateBag.h"

#include "platform/compat/Format.h"
#include "platform/compat/Parse.h"

#include "Shared/Templates/Utils/TemplateUtils.h"

namespace quorvex {

StateBag::StateBag(Source& source, std::function<void()> markDirtyAction)
    : _source(&source), _markDirtyAction(std::move(markDirtyAction)) {}

void StateBag::Set(const std::string& key, const std::string& value) {
    (*_source)[key] = value;
    // Told after the write, so a handler that looks up the key gets the new value.
    if (onStateChanged) onStateChanged(key);
    if (_markDirtyAction) _markDirtyAction();
}

void StateBag::Set(const std::string& key, int32_t value) { Set(key, platform::ToInvariantString(value)); }
// GetInt reads back values up to 2147483647; a larger one, such as 3000000000, does not fit
// int32_t and gives the default.
void StateBag::Set(const std::string& key, uint32_t value) { Set(key, platform::ToInvariantString(value)); }
void StateBag::Set(const std::string& key, float value) { Set(key, platform::ToInvariantString(value)); }
void StateBag::Set(const std::string& key, bool value) { Set(key, std::string(value ? "True" : "False")); }
void StateBag::Set(const std::string& key, const platform::DateTime& value) { Set(key, platform::ToInvariantString(value)); }

void StateBag::Remove(const std::string& key) {
    _source->erase(key);
    if (onStateChanged) onStateChanged(key);
    if (_markDirtyAction) _markDirtyAction();
}

bool StateBag::HasKey(const std::string& key) const { return _source->count(key) != 0; }

void StateBag::Clear() {
    _source->clear();
    if (_markDirtyAction) _markDirtyAction();
}

// The pointer leads into the map itself, so use it before the entry is changed or removed.
const std::string* StateBag::Find(const std::string& key) const {
    auto found = _source->find(key);
    return found == _source->end() ? nullptr : &found->second;
}

std::string StateBag::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = Find(key);
    return text ? *text : defaultValue;
}

int32_t StateBag::GetInt(const std::string& key, int32_t defaultValue) const {
    int32_t value = 0;
    const std::string* text = Find(key);
    return text && platform::Parse::TryInt32(*text, value) ? value : defaultValue;
}

bool StateBag::GetBool(const std::string& key, bool defaultValue) const {
    bool value = false;
    const std::string* text = Find(key);
    return text && platform::Parse::TryBool(*text, value) ? value : defaultValue;
}

platform::DateTime StateBag::GetDateTime(const std::string& key, const platform::DateTime& defaultValue) const {
    int64_t milliseconds = 0;
    const std::string* text = Find(key);
    if (!text || !platform::Parse::TryInt64(*text, milliseconds)) return defaultValue;
    // A number can fit int64_t and still lie outside the range of dates; a platform exception from
    // the conversion becomes the default.
    try {
        return TemplateUtils::UTCTimeFromMillisecondsFromEpoch(milliseconds);
    } catch (const platform::Exception&) {
        return defaultValue;
    }
}

}  // namespace quorvex
