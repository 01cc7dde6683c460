/*
 * Holds a cloud-save key; renaming it loses touch with stored values.
 */
#pragma once

namespace quorvex {

struct CloudSaveKeys {
    static constexpr const char* SETTINGS_PRESSES = "SettingsPresses";
};

}  // namespace quorvex
