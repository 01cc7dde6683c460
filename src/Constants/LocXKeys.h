#pragma once

namespace quorvex {

struct LocXKeys {
    static constexpr const char* GENERIC_FREE = "GENERIC.FREE";
    static constexpr const char* GENERIC_CONTINUE = "GENERIC.CONTINUE";
    static constexpr const char* GENERIC_OK = "GENERIC.OK";
    // The notice of a store purchase that did not succeed.
    static constexpr const char* STORE_PURCHASE_FAILED_TITLE = "STORE.PURCHASE_FAILED.TITLE";
    static constexpr const char* STORE_PURCHASE_FAILED_TEXT = "STORE.PURCHASE_FAILED.TEXT";
    static constexpr const char* REWARDS_ENERGY_ADDED = "REWARDS.ENERGY_ADDED";
    static constexpr const char* PICKUP_TEXT_FREEZE = "PICKUP.TEXT_FREEZE";
    // The wave label of the level display.
    static constexpr const char* QUORVEX_WAVES_TEXT = "QUORVEX_WAVES.TEXT";
};

}  // namespace quorvex
