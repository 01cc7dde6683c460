/*
 * Keeps two locator names as shared literals, so their spelling cannot drift.
 */
#pragma once

namespace quorvex {

struct LocatorsNames {
    static constexpr const char* META_VIEW_LOCATORS = "MetaViewLocators";
    static constexpr const char* QUORVEX_SCREEN_LOCATORS = "QuorvexScreenLocators";
};

}  // namespace quorvex
