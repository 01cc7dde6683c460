/*
 * Answers device-state calls from the preference store by two routes: the direct Has, Set and Get,
 * and request handlers that unpack a request and call those same methods. No state is kept here;
 * each access asks for the current store anew.
 */
#include "App/PreferencesDeviceStateService.h"

#include "platform/files/PreferenceStore.h"

namespace quorvex {

bool PreferencesDeviceStateService::Has(const std::string& key) { return platform::PreferenceStore::Current().HasKey(key); }

void PreferencesDeviceStateService::Set(const std::string& key, const std::string& value) {
    platform::PreferenceStore::Current().SetString(key, value);
}

std::string PreferencesDeviceStateService::Get(const std::string& key) {
    return platform::PreferenceStore::Current().GetString(key);
}

DeviceHasKeyResponse PreferencesDeviceStateService::Invoke(const DeviceHasKeyRequest& request) { return {Has(request.key)}; }

DeviceGetKeyResponse PreferencesDeviceStateService::Invoke(const DeviceGetKeyRequest& request) { return {Get(request.key)}; }

DeviceSetKeyResponse PreferencesDeviceStateService::Invoke(const DeviceSetKeyRequest& request) {
    Set(request.key, request.val);
    return {};
}

}  // namespace quorvex
