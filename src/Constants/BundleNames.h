/*
 * Gathers the text constants for asset bundles: bundle names, local folders, remote versions,
 * origins, gear folders, default gear ids and asset path formats. The path formats hold numbered
 * slots, and the folder and id constants are text that fits into them. There is no code or state
 * here, so a misspelt value compiles and shows up only when something is looked up by it.
 */
#pragma once

namespace quorvex {

struct BundleNames {
    static constexpr const char* SELLX_BUNDLES_COMMON_NAME = "sellx_common";
    static constexpr const char* LOCAL_ASSET_BUNDLES_ROOT = "Bundles";
    static constexpr const char* CHAPTER_BUNDLES_LOCAL_PATH = "ChapterAssets";
    static constexpr const char* CLIENT_BUNDLES_LOCAL_PATH = "ClientAssets";
    static constexpr const char* SELLX_BUNDLES_LOCAL_PATH = "SellX";
    static constexpr const char* GEAR_BUNDLES_LOCAL_PATH = "GearAssets";
    // Relative and starting one folder up, so where it lands depends on the folder it is resolved
    // from.
    static constexpr const char* LOCAL_BUNDLE_STAGING_PATH = "../Temp/LocalBundleStaging";
    // The four versions are equal now but held apart, so one bundle family can move on without the
    // others.
    static constexpr const char* REMOTE_CHAPTER_BUNDLE_VERSION = "V1";
    static constexpr const char* REMOTE_SELLX_BUNDLE_VERSION = "V1";
    static constexpr const char* REMOTE_CLIENT_BUNDLE_VERSION = "V1";
    static constexpr const char* REMOTE_GEAR_BUNDLE_VERSION = "V1";
    static constexpr const char* BUNDLE_ORIGIN_BUILTIN = "Builtin";
    static constexpr const char* BUNDLE_ORIGIN_CACHED = "Cached";
    static constexpr const char* BUNDLE_ORIGIN_REMOTE = "Remote";
    static constexpr const char* ASSET_MONITOR_NAME = "AssetMonitor";
    static constexpr const char* SELLX_MONITOR_NAME = "SellXMonitor";
    static constexpr const char* WEAPONS_GEAR_FOLDER = "Weapons";
    static constexpr const char* CHESTWEAR_GEAR_FOLDER = "Chestwear";
    static constexpr const char* HEADWEAR_GEAR_FOLDER = "Headwear";
    static constexpr const char* LEGWEAR_GEAR_FOLDER = "Legwear";
    static constexpr const char* EYEWEAR_GEAR_FOLDER = "Eyewear";
    static constexpr const char* HANDWEAR_GEAR_FOLDER = "Handwear";
    static constexpr const char* FOOTWEAR_GEAR_FOLDER = "Footwear";
    static constexpr const char* DEFAULT_WEAPON_GEAR_ASSET_ID = "bananagun";
    static constexpr const char* HANDGUN_GEAR_ASSET_ID = "handgun";
    static constexpr const char* DEFAULT_CHESTWEAR_GEAR_ASSET_ID = "genericchestwear";
    static constexpr const char* DEFAULT_HEADWEAR_GEAR_ASSET_ID = "genericheadwear";
    static constexpr const char* DEFAULT_HANDWEAR_GEAR_ASSET_ID = "generichandwear";
    static constexpr const char* DEFAULT_LEGWEAR_GEAR_ASSET_ID = "genericlegwear";
    static constexpr const char* DEFAULT_EYEWEAR_GEAR_ASSET_ID = "genericeyewear";
    static constexpr const char* DEFAULT_FOOTWEAR_GEAR_ASSET_ID = "genericfootwear";
    static constexpr const char* SELLX_TEMPLATE_ASSET_PATH_FORMAT = "Assets/Export/Templates/{0}.prefab";
    static constexpr const char* SELLX_BADGE_ASSET_PATH_FORMAT = "Assets/Export/Badges/{0}.prefab";
    // With WEAPONS_GEAR_FOLDER in slot 0 and DEFAULT_WEAPON_GEAR_ASSET_ID in slot 1 this gives
    // "Assets/Export/Gears/Weapons/bananagun.prefab".
    static constexpr const char* GEAR_ASSET_PATH_FORMAT = "Assets/Export/Gears/{0}/{1}.prefab";
    static constexpr const char* META_CHAPTER_BACKGROUND_ASSET_PATH_FORMAT = "Assets/Export/Chapters/Meta/{0}.prefab";
    // Filled with FileNames::DEFAULT_QUORVEX_BACKGROUND_NAME this equals
    // FileNames::DEFAULT_QUORVEX_BACKGROUND_PATH, a separate literal, so a new folder must be
    // entered in both.
    static constexpr const char* QUORVEX_CHAPTER_BACKGROUND_ASSET_PATH_FORMAT = "Assets/Export/Chapters/Quorvex/{0}.prefab";
    static constexpr const char* ENEMY_ASSET_PATH_FORMAT = "Assets/Export/Enemies/{0}.prefab";
};

}  // namespace quorvex
