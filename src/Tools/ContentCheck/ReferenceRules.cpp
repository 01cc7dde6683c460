/*
 * Lists the content fields that name other content and pulls those names out of JSON. All() builds
 * the rule table once, the weapon rows appended by WithWeaponRules. A caller then hands a rule's
 * path and the owner's JSON to ForEachText, which reports the texts found there, or to
 * ForEachMissing, which reports members that are absent or null. Both go down recursively, one
 * dot-separated step per call, and build the readable field path on the way. Where a document's
 * shape does not fit the path, the walk of that branch ends without a report.
 */
#include "Tools/ContentCheck/ReferenceRules.h"

#include <nlohmann/json.hpp>

namespace quorvex {

namespace {

using Json = nlohmann::ordered_json;
using Kind = ReferenceKind;
// Short names for the table rows; a row that gives no role gets Role::Use from the struct's
// default.
constexpr auto Define = ReferenceRule::Role::Define;
constexpr auto Require = ReferenceRule::Role::Require;

// An empty prefix adds no dot: ("", "_key") gives "_key", while ("_data[0]", "titleKey") gives
// "_data[0].titleKey".
std::string Member(const std::string& prefix, const std::string& key) { return prefix.empty() ? key : prefix + "." + key; }

// Takes the first step off the path and recurses with the rest, while "at" grows into the reported
// field. For "swarms.*.id" on {"swarms": [{"id": "bat"}]} the calls pass "swarms", "swarms[0]" and
// "swarms[0].id", and the last one reports "bat".
void Walk(const Json& json, std::string_view path, const std::string& at, const ReferenceRules::Found& found) {
    if (path.empty()) {
        // The path is used up, so this value is the name itself. Numbers, nulls, objects, lists
        // and empty strings are passed over: an unset field is no reference here, and only a
        // Require rule can object to it.
        if (json.is_string() && !json.get_ref<const std::string&>().empty()) found(at, json.get<std::string>());
        return;
    }
    const size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    // The npos test is what ends the recursion: npos + 1 wraps to 0, so without it the last step
    // would get the whole path back as its rest and never arrive at the empty path.
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    // Reports the member names themselves, not their values, and stops there, so steps written
    // after "~" would be ignored. For "*.BaseEnemyHealthValues.~" a member "bat" is reported both
    // as the text and as the end of the field.
    if (step == "~") {
        if (!json.is_object()) return;
        for (const auto& [key, value] : json.items()) found(Member(at, key), key);
        return;
    }
    if (json.is_array()) {
        // Lists are entered only by "*". A path "a.b" finds nothing in {"a": [{"b": "x"}]}; it has
        // to be "a.*.b".
        if (step != "*") return;
        for (size_t i = 0; i < json.size(); ++i) Walk(json[i], rest, at + "[" + std::to_string(i) + "]", found);
    } else if (json.is_object()) {
        // On an object "*" visits the member values and puts their names in the field without
        // brackets: "*.TitleKey" below a member "7" reads "7.TitleKey".
        if (step == "*") {
            for (const auto& [key, value] : json.items()) Walk(value, rest, Member(at, key), found);
        } else if (auto it = json.find(step); it != json.end()) {
            Walk(*it, rest, Member(at, std::string(step)), found);
        }
    }
}

// Walks the path's steps but the last, then reports the last member where it is absent or null.
void WalkMissing(const Json& json, std::string_view path, const std::string& at, const ReferenceRules::Missing& missing) {
    // The dot decides the case: without one the path is down to its last step, which is judged
    // here; with one there are parents still to enter.
    const size_t dot = path.find('.');
    // A final "*" looks for null items in a list. With ["a", null] at "icons" it reports
    // "icons[1]"; an empty list reports nothing, and neither does an object.
    if (path == "*") {
        if (!json.is_array()) return;
        for (size_t i = 0; i < json.size(); ++i) {
            if (json[i].is_null()) missing(at + "[" + std::to_string(i) + "]");
        }
        return;
    }
    if (dot == std::string_view::npos) {
        if (!json.is_object()) return;
        // Absent and null count the same. Other values pass, an empty string or empty object
        // included, since only presence is tested.
        const auto it = json.find(path);
        if (it == json.end() || it->is_null()) missing(Member(at, std::string(path)));
        return;
    }
    const std::string_view step = path.substr(0, dot);
    const std::string_view rest = path.substr(dot + 1);
    // From here on the step is a parent. A parent that is absent, null or of another shape is not
    // reported, so a rule that needs the parent as well must name it in a row of its own.
    if (json.is_array()) {
        if (step != "*") return;
        for (size_t i = 0; i < json.size(); ++i) WalkMissing(json[i], rest, at + "[" + std::to_string(i) + "]", missing);
    } else if (json.is_object()) {
        if (step == "*") {
            for (const auto& [key, value] : json.items()) WalkMissing(value, rest, Member(at, key), missing);
        } else if (auto it = json.find(step); it != json.end()) {
            WalkMissing(*it, rest, Member(at, std::string(step)), missing);
        }
    }
}

}  // namespace

// Leaving out a default label lets compilers that check enum switches warn when a new kind has no
// text.
std::string Describe(ReferenceKind kind) {
    switch (kind) {
        case Kind::LocalizationKey: return "localisation key";
        case Kind::Enemy: return "enemy";
        case Kind::LevelBackground: return "level background";
        case Kind::HubBackground: return "hub background";
        case Kind::SellXTemplate: return "SellX template";
        case Kind::SellXBadge: return "SellX badge";
        case Kind::AudioClip: return "audio clip";
        case Kind::TooltipTemplate: return "tooltip template";
        case Kind::WeaponPrefab: return "weapon prefab";
        case Kind::WeaponStats: return "weapon stats";
        case Kind::GearAsset: return "gear asset";
        case Kind::ParticleClip: return "particle controller of the clip";
        case Kind::Scene: return "scene";
        case Kind::Sprite: return "sprite";
    }
    // Reached only by a value that matches no case above; it also keeps the function from ending
    // without a return value.
    return "name";
}

namespace {

// The weapons a player equips: each offers its own power-up card in a level.
constexpr std::string_view EquippedWeapons[] = {"WeaponAxeController",      "WeaponBatController",
                                                "WeaponHammerController",   "WeaponPistolController",
                                                "WeaponRevolverController", "WeaponShotgunController"};

// Takes the table by value, adds five rows for each of the six weapons, 30 in all, and hands it
// back. The rows keep string views, which stay valid because EquippedWeapons and the path literals
// live as long as the program.
std::vector<ReferenceRule> WithWeaponRules(std::vector<ReferenceRule> rules) {
    for (std::string_view weapon : EquippedWeapons) {
        // A description per level and one for the evolution; an icon per rarity, plain and evolved.
        rules.push_back({weapon, "_weaponPowerupData.descriptionLocalizationKeys.values.*", Kind::LocalizationKey});
        // The sprite set needs two rows. If _weaponPowerupSprites is null, this one reports it and
        // the next is silent, as its parent steps lead nowhere; if the set exists with values
        // [icon, null], only the next reports, at "values[1]".
        rules.push_back({weapon, "_weaponPowerupSprites", Kind::Sprite, Require});
        rules.push_back({weapon, "_weaponPowerupSprites.weaponPowerupSprites.values.*", Kind::Sprite, Require});
        // The evolved set follows the same pattern; its inner member is also called
        // weaponPowerupSprites, only the outer one differs.
        rules.push_back({weapon, "_weaponEvoPowerupSprites", Kind::Sprite, Require});
        rules.push_back({weapon, "_weaponEvoPowerupSprites.weaponPowerupSprites.values.*", Kind::Sprite, Require});
    }
    return rules;
}

}  // namespace

// The table is built on the first call and shared afterwards; initialisation of a local static
// runs once even with several threads, and the returned reference stays valid until the program's
// static objects are destroyed.
const std::vector<ReferenceRule>& ReferenceRules::All() {
    // One path may stand in several rows with different kinds. "weaponPrefabs.keys.*" defines
    // weapon prefabs and also uses weapon stats, while the ranged and melee dictionaries do the
    // reverse, so a weapon listed on one side only shows up as unresolved. Changing one of these
    // rows means looking at its counterparts.
    static const std::vector<ReferenceRule> rules = WithWeaponRules({
        // Texts shown through the localisation table.
        {"LocalizedLabel", "_key", Kind::LocalizationKey},
        {"PurchaseButtonComponent", "_claimText._value", Kind::LocalizationKey},
        {"EnemySpawnConfiguration", "chapterWaves.*.bossSpawnList.*.bossData.localizationBossNameKey", Kind::LocalizationKey},
        {"ChapterLoseTipsConfiguration", "chapterLoseTips.*", Kind::LocalizationKey},
        {"EnemyIntroConfiguration", "enemyIntroDic.values.*.enemyDataByElement.values.*.enemyNameLocX", Kind::LocalizationKey},
        {"EnemyIntroConfiguration", "enemyIntroDic.values.*.enemyDataByElement.values.*.enemyDescriptionLocX",
         Kind::LocalizationKey},
        {"GamePointerHintConfiguration", "pointerHintData.hintViewInfoList.values.*.tooltipLocalizationKey",
         Kind::LocalizationKey},
        {"PowerupConfiguration", "powerupDefinitionsDict.values.*.powerupNameLocXKey", Kind::LocalizationKey},
        {"PowerupConfiguration", "powerupDefinitionsDict.values.*.powerupDescriptionLocXKeys.values.*", Kind::LocalizationKey},
        {"QuestEventConfiguration", "dailyQuests.*.titleLocXKey", Kind::LocalizationKey},
        {"QuestEventConfiguration", "weeklyQuests.*.titleLocXKey", Kind::LocalizationKey},
        {"QuestEventConfiguration", "achievements.*.titleLocXKey", Kind::LocalizationKey},
        {"TutorialConfiguration", "tutorialLocalData.chatBubbleDataDict.values.*.localizationKey", Kind::LocalizationKey},
        {"ChapterDataScriptableSource", "_data.*.titleKey", Kind::LocalizationKey},
        {"ChapterDataScriptableSource", "_data.*.descriptionKey", Kind::LocalizationKey},
        {"GearDataScriptableSource", "_data.values.*.titleKeys.*", Kind::LocalizationKey},
        {"GearDataScriptableSource", "_data.values.*.mythicalTitleKeys.*", Kind::LocalizationKey},
        {"Chapters", "*.TitleKey", Kind::LocalizationKey},
        {"Chapters", "*.DescriptionKey", Kind::LocalizationKey},
        {"GearData", "*.TitleKeys.*", Kind::LocalizationKey},
        {"GearData", "*.MythicalTitleKeys.*", Kind::LocalizationKey},
        {"GearAbilityConfiguration", "locXConfigurations.values.*", Kind::LocalizationKey},

        // Enemies: each id is a bundle of the chapter group holding the enemy's template.
        {"EnemySpawnConfiguration", "chapterWaves.*.enemyGroups.*.enemyIds.keys.*", Kind::Enemy},
        {"EnemySpawnConfiguration", "chapterWaves.*.swarmSpawnList.*.enemyId", Kind::Enemy},
        {"EnemySpawnConfiguration", "chapterWaves.*.bossSpawnList.*.bossId", Kind::Enemy},
        {"EnemySpawnConfiguration", "chapterWaves.*.bossSpawnList.*.bossData.bossBehaviourStates.*.enemySpawnId", Kind::Enemy},
        {"BaseValuesConfiguration", "baseEnemyHealthValues.keys.*", Kind::Enemy},
        {"BaseValuesConfiguration", "baseEnemyAttackValues.keys.*", Kind::Enemy},
        {"EnemyIntroConfiguration", "enemyIntroDic.keys.*", Kind::Enemy},
        {"EnemyBaseValuesScriptableSource", "chapterValues.values.*.healthValues.keys.*", Kind::Enemy},
        {"EnemyBaseValuesScriptableSource", "chapterValues.values.*.attackValues.keys.*", Kind::Enemy},
        {"RangedEnemyConfiguration", "enemyRangedData.keys.*", Kind::Enemy},
        {"BaseValues", "*.BaseEnemyHealthValues.~", Kind::Enemy},
        {"BaseValues", "*.BaseEnemyAttackValues.~", Kind::Enemy},

        // Chapter backgrounds: bundles of the chapter group named after them.
        {"ChapterDataScriptableSource", "_data.*.quorvexBgAssetId", Kind::LevelBackground},
        {"ChapterDataScriptableSource", "_data.*.metaBgAssetId", Kind::HubBackground},
        {"Chapters", "*.QuorvexBgAssetId", Kind::LevelBackground},
        {"Chapters", "*.MetaBgAssetId", Kind::HubBackground},

        // Live-ops events: their template and badge are bundles of the SellX group.
        {"sellx_popup_event", "TemplateAssetId", Kind::SellXTemplate},
        {"sellx_popup_event", "Badge.AssetId", Kind::SellXBadge},

        // Sounds: clips of the sound banks, by name.
        {"ButtonClickAudioPlayer", "_currentSoundId", Kind::AudioClip},
        {"DeathComicScreen", "_sounds.*", Kind::AudioClip},
        {"WinComicScreen", "_sounds.*", Kind::AudioClip},
        {"WinComicScreen4", "_sounds.*", Kind::AudioClip},
        {"IntroCutsceneScreen", "_sounds.*", Kind::AudioClip},

        // Tooltip templates: the tooltip configuration's dictionary.
        {"GameTooltipConfiguration", "_templatesDictionary.keys.*", Kind::TooltipTemplate, Define},
        {"TutorialConfiguration", "tutorialLocalData.chatBubbleDataDict.values.*.tooltipViewInfo.tooltipTemplateType",
         Kind::TooltipTemplate},

        // Weapons: an equippable weapon has a presentation prefab and level stats.
        {"GearPresentationConfiguration", "weaponPrefabs.keys.*", Kind::WeaponPrefab, Define},
        {"WeaponSystemConfiguration", "rangedWeaponsDict.keys.*", Kind::WeaponStats, Define},
        {"WeaponSystemConfiguration", "meleeWeaponsDict.keys.*", Kind::WeaponStats, Define},
        {"GearPresentationConfiguration", "weaponPrefabs.keys.*", Kind::WeaponStats},
        {"WeaponSystemConfiguration", "rangedWeaponsDict.keys.*", Kind::WeaponPrefab},
        {"WeaponSystemConfiguration", "meleeWeaponsDict.keys.*", Kind::WeaponPrefab},

        // Fly-to particles: a clip flies through the controller template registered for it.
        {"GameParticleConfiguration", "controllerPrefabs.keys.*", Kind::ParticleClip, Define},

        // Pictures a screen shows: a power-up's icon on its card, in the pause list and on the lucky
        // chest; an enemy's portrait on its intro.
        {"PowerupConfiguration", "powerupDefinitionsDict.values.*.powerupSprite", Kind::Sprite, Require},
        {"EnemyIntroConfiguration", "enemyIntroDic.values.*.enemyDataByElement.values.*.enemySprite", Kind::Sprite, Require},

        // Scenes: the boot scene names the main one.
        {"BootScreen", "_mainSceneName", Kind::Scene},

        // Gear that rewards may draw: a bundle of the gear group holding the gear's prefab.
        {"AllGearsConfiguration", "gearAssetIds.*", Kind::GearAsset},
    });
    return rules;
}

// The prefix goes in front of each reported field; with an empty one the field starts at the first
// member. Calls to found happen during the walk, and the text passed is a temporary, so a callback
// that keeps it must copy it.
void ReferenceRules::ForEachText(const Json& json, std::string_view path, const std::string& prefix, const Found& found) {
    Walk(json, path, prefix, found);
}

// Paths read as in ForEachText except for "~", which has no special meaning here and would be
// looked up as a member of that name. Rules ending in "~" therefore do not belong in this call.
void ReferenceRules::ForEachMissing(const Json& json, std::string_view path, const std::string& prefix,
                                    const Missing& missing) {
    WalkMissing(json, path, prefix, missing);
}

}  // namespace quorvex
