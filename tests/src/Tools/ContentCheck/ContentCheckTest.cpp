/*
 * Plants known faults in a temporary copy of the shipped content, runs ContentCheck over it and
 * compares the findings with the expected file, field and message. ContentCopy makes the edits:
 * its helpers read a JSON document whole, change it and write it back, so edits to the same file
 * add up. All edits must be made before the run that is to see them. The first test also compares
 * with a run over the untouched content, while the second allows no finding beyond those it
 * planted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Tools/ContentCheck/ContentCheck.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::ContentCheckTest {

namespace {

using Json = nlohmann::ordered_json;

// A copy of the shipped content in which single fields are replaced.
class ContentCopy {
public:
    // _folder is a member, so it is constructed before this body copies into it. Each test builds
    // its own copy, so edits reach neither the shipped content nor another test.
    ContentCopy() {
        std::filesystem::copy(support::RepoContentFolder(), Root(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path Root() const { return _folder / "content"; }

    // The field must already exist: at() throws for a pointer that leads nowhere, so a misspelled
    // path stops the test instead of adding a member that nothing reads. The pointer's numbers are
    // zero-based positions in arrays.
    void Set(const std::string& file, const std::string& pointer, Json value) {
        Json document = Read(file);
        document.at(Json::json_pointer(pointer)) = std::move(value);
        // The stream is a temporary, so it is flushed and closed when this statement ends, and the
        // next Read of the file sees the whole text.
        std::ofstream(Root() / file, std::ios::binary) << document.dump(1);
    }
    // A field of the remote-configuration entry with the key.
    void SetRemote(const std::string& key, const std::string& pointer, Json value) {
        // The position is looked up by key, so the callers do not depend on the order of the
        // entries.
        const Json document = Read("remoteconfig/default.json");
        const Json& entries = document.at("entries");
        auto entry = std::find_if(entries.begin(), entries.end(), [&key](const Json& e) { return e.at("key") == key; });
        // A fatal assertion leaves only this helper, not the calling test. It also keeps the end
        // iterator from being turned into an index below.
        ASSERT_NE(entry, entries.end()) << key;
        // The pointer is appended as it stands and so must begin with a slash. For an entry at
        // position 3, "/0/TitleKey" becomes "/entries/3/value/0/TitleKey".
        Set("remoteconfig/default.json", "/entries/" + std::to_string(entry - entries.begin()) + "/value" + pointer,
            std::move(value));
    }

    // The value of a row of the remote "Globals" sheet.
    void SetRemoteGlobal(const std::string& parameter, Json value) {
        // The row is found here, but the write goes through SetRemote, which reads the file again.
        // The index stays right because nothing is written in between.
        const Json document = Read("remoteconfig/default.json");
        for (const Json& entry : document.at("entries")) {
            if (entry.at("key") != "Globals") continue;
            const Json& rows = entry.at("value");
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r.at("Parameter") == parameter; });
            ASSERT_NE(row, rows.end()) << parameter;
            // A row at position 4 gives the pointer "/4/Value", which SetRemote puts behind the
            // position of the Globals entry.
            SetRemote("Globals", "/" + std::to_string(row - rows.begin()) + "/Value", std::move(value));
            return;
        }
        // Reached only when no entry has the key, since the branch that finds one returns.
        FAIL() << "no Globals entry";
    }

    // Renames a clip of a sound bank, wherever it is in the bank's list.
    void RenameClip(const std::string& bank, const std::string& from, const std::string& to) {
        const std::string file = "Bundles/Android/ClientAssets/" + bank;
        const Json document = Read(file);
        const Json& assets = document.at("assets");
        // Only the first clip with the name is renamed. The at() calls throw if an asset ahead of
        // it has no data or no name.
        auto clip = std::find_if(assets.begin(), assets.end(), [&](const Json& a) { return a.at("data").at("name") == from; });
        ASSERT_NE(clip, assets.end()) << from;
        Set(file, "/assets/" + std::to_string(clip - assets.begin()) + "/data/name", to);
    }

    // The text of a row of the remote localisation table.
    void SetRemoteText(const std::string& id, const std::string& language, const std::string& text) {
        const Json document = Read("remoteconfig/default.json");
        for (const Json& entry : document.at("entries")) {
            if (entry.at("key") != "LocX Keys") continue;
            const Json& rows = entry.at("value");
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r.at("String ID") == id; });
            ASSERT_NE(row, rows.end()) << id;
            // The language is used as a member name and must be a column the row already has,
            // because Set does not add members.
            SetRemote("LocX Keys", "/" + std::to_string(row - rows.begin()) + "/" + language, text);
            return;
        }
        FAIL() << "no LocX Keys entry";
    }

    // Takes a key out of both localisation tables.
    void RemoveText(const std::string& id) {
        // An id that neither table holds erases nothing and raises no failure here, unlike the
        // helpers above, which assert that they found their row.
        Json remote = Read("remoteconfig/default.json");
        for (Json& entry : remote.at("entries")) {
            if (entry.at("key") != "LocX Keys") continue;
            Json& rows = entry.at("value");
            // remove_if moves the kept rows forward in their order and erase cuts off the rest, so
            // every row with the id goes, not just the first.
            rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Json& r) { return r.at("String ID") == id; }), rows.end());
        }
        std::ofstream(Root() / "remoteconfig/default.json", std::ios::binary) << remote.dump(1);
        const std::string builtinFile = "Resources/App/ExtendedLocalizationScriptableSource.json";
        Json builtin = Read(builtinFile);
        // The built-in table has another shape: its entries lie under "fields" and carry the id as
        // "key" instead of "String ID".
        Json& entries = builtin.at("fields").at("_entries");
        entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Json& e) { return e.at("key") == id; }),
                      entries.end());
        std::ofstream(Root() / builtinFile, std::ios::binary) << builtin.dump(1);
    }

    // Writes the text unparsed, so it can leave a file that is not valid JSON, which Set cannot
    // do.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(Root() / file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    // A missing or malformed file makes the parse throw, which ends the test. The document is
    // returned by value, so changes to it reach the disk only when a caller writes it back.
    Json Read(const std::string& file) const {
        std::ifstream stream(Root() / file, std::ios::binary);
        return Json::parse(stream);
    }

    TempFolder _folder;
};

// The whole finding is compared, so one that names the right file with another field or wording
// does not count.
bool Contains(const std::vector<ContentFinding>& findings, const ContentFinding& finding) {
    return std::find(findings.begin(), findings.end(), finding) != findings.end();
}

}  // namespace

TEST(ContentCheck, EveryPlantedBrokenReferenceIsNamedByFileAndField) {
    // Taken before any damage, as the baseline that the end of the test holds against the damaged
    // copy.
    const std::vector<ContentFinding> shipped = ContentCheck(support::RepoContentFolder()).Run();

    ContentCopy copy;
    // Breaks the built-in bundle list in both directions: a listed file goes missing here, and an
    // unlisted one appears on the next line.
    std::filesystem::remove(copy.Root() / "Bundles/Android/ChapterAssets/tetanos");
    std::ofstream(copy.Root() / "Bundles/Android/ChapterAssets/stray") << "{}";
    // One changed name gives two findings: the wave names an unknown enemy, and the chapter's base
    // values hold no health for it.
    copy.Set("Resources/Level/Chapters/EnemySpawnConfiguration_1-1.json",
             "/fields/chapterWaves/0/enemyGroups/0/enemyIds/keys/0", "zombiebasik");
    copy.Set("Resources/DataX/ChapterDataScriptableSource.json", "/fields/_data/0/quorvexBgAssetId",
             "forest_endles_quorvex");
    // The pointer counts children and components, while the finding names them: child 2 is the
    // node "Title" and its component 1 the LocalizedLabel.
    copy.Set("Resources/Level/Screens/QuorvexPowerupSelectionScreen.json", "/root/children/2/components/1/_key",
             "QUORVEX.POWERUP_SELECTION.TITEL");
    copy.Set("Resources/Tutorial/TutorialConfiguration.json",
             "/fields/tutorialLocalData/chatBubbleDataDict/values/0/localizationKey", "GAME.TUTORIAL.NOPE");
    copy.Set("Resources/Level/Screens/Comics/DeathComicScreen.json", "/root/components/1/_sounds/0", "player_hitt");
    // Child 0 of the root is "Day1" and its child 6 is "ClaimButton", which is how the expected
    // finding spells the path.
    copy.Set("Resources/Templates/CalendarPopup.json",
             "/root/children/0/children/6/components/2/_resource/_referencedVariable", "DailyReward9");
    // Renaming the key breaks two links: "bananagunn" has no weapon stats, and "bananagun", still
    // listed among the ranged weapons, has lost its prefab.
    copy.Set("Resources/Weapons/GearPresentationConfiguration.json", "/fields/weaponPrefabs/keys/0", "bananagunn");
    // The reference keeps its "$resource" form and only its target is missing, so the finding is
    // about an asset and not about the shape of the field.
    copy.Set("Resources/Level/ChapterConfiguration.json", "/fields/chapters/values/0/enemySpawnConfiguration",
             Json{{"$resource", "Level/Chapters/Missing"}});
    copy.Set("Resources/Rewards/AllGearsConfiguration.json", "/fields/gearAssetIds/0", "axee");
    copy.Set("Resources/Gear/GearAbilityConfiguration.json", "/fields/locXConfigurations/values/0", "GEAR.ABILITY.NOPE");
    // A boss's minion and a two-head's half need base values as much as the waves' enemies.
    copy.Set("Resources/Level/Chapters/EnemySpawnConfiguration_1-1.json",
             "/fields/chapterWaves/1/bossSpawnList/0/bossData/bossBehaviourStates/3",
             Json{{"bossBehaviourState", 9}, {"behaviourTimeSpan", 1.0}, {"minEnemiesSpawn", 2}, {"maxEnemiesSpawn", 3},
                  {"enemySpawnId", "witch"}});
    // Overwriting this key takes away the attack value of "onehead", the enemy named in the
    // expected finding for 2-2. The health keys are left alone.
    copy.Set("Resources/Level/Chapters/BaseValues_2-2.json", "/fields/baseEnemyAttackValues/keys/8", "retired");
    // The bounded maps of 2-2 and 2-3 lie on a background without its border marks.
    copy.Set("Bundles/Android/ChapterAssets/ruins_contained_quorvex", "/assets/0/data/root/components", Json::array());
    copy.SetRemote("Chapters", "/0/TitleKey", "CHAPTER.1.TITEL");
    // The old name is what goes missing: the code still asks for "crate_gold", so the finding
    // names that and not "crate_golden". The two renames below work the same way.
    copy.RenameClip("soundbank_common", "crate_gold", "crate_golden");
    copy.RenameClip("soundbank_quorvex", "boss_spawn", "boss_spawns");
    copy.RenameClip("soundbank_quorvex", "shotgun_shoot", "shotgun_shot");
    copy.SetRemote("spring_offer_popup", "/EventsData/0/ComponentAttributes/0/AttributeValue", "SELLX.SPRING.TITEL");
    // The handgun's common plant reward has no picture, so such a handgun would not show in the inventory.
    copy.Set("Bundles/Android/GearAssets/handgun",
             "/assets/24/data/root/components/0/_elementReferences/values/2/refData/values/0/elementReferences/values/0/sprites",
             Json::array());
    // The gems' flight gets a clip that nothing emits in place of its own.
    copy.Set("Resources/GameParticles/GameParticleConfiguration.json", "/fields/controllerPrefabs/keys/2", "CollectToCoins");

    // A daily case gives the first part of its reward only, wherever the reward is set.
    copy.SetRemoteGlobal("Daily Case Six Reward", "gems:5+gearduplicates(rare,2)");
    // Three parts joined by "+", so the finding speaks of "the other 2". The two-part reward set
    // just above gives the wording for a single other part.
    copy.Set("Resources/DataX/GameConfiguration.json", "/Globals/Daily Case Five Reward",
             "gearweight:daily_case+gearduplicates(uncommon,2)+coins:10");
    // The open parenthesis at the end keeps this from being read as a reward, which is a different
    // finding from having too many parts.
    copy.Set("Resources/DataX/GlobalParametersScriptableSource.json", "/fields/_caseTwoReward", "coins:1200+(");

    // Runs once over all the planted faults together, so one fault must not keep another from
    // being reported.
    const std::vector<ContentFinding> planted = ContentCheck(copy.Root()).Run();
    // The order here does not matter, as each finding is looked up anywhere in the result. The
    // file "code" marks names that the program itself asks for, and the field then says which
    // group of names.
    const ContentFinding expected[] = {
        {"Bundles/Android/ChapterAssets/tetanos", "", "listed as built in, but there is no such file"},
        {"Bundles/Android/ChapterAssets/stray", "", "shipped, but not in the built-in bundle list"},
        {"Resources/Level/Chapters/EnemySpawnConfiguration_1-1.json", "chapterWaves[0].enemyGroups[0].enemyIds.keys[0]",
         "no enemy \"zombiebasik\""},
        {"Resources/Level/Chapters/EnemySpawnConfiguration_1-1.json", "baseValuesConfiguration",
         "no base health of the enemy \"zombiebasik\""},
        {"Resources/Level/Chapters/EnemySpawnConfiguration_1-1.json", "baseValuesConfiguration",
         "no base attack of the enemy \"witch\""},
        {"Resources/Level/Chapters/EnemySpawnConfiguration_2-2.json", "baseValuesConfiguration",
         "no base attack of the enemy \"onehead\""},
        {"Resources/Level/ChapterConfiguration.json", "chapters > 2-2",
         "a bounded map on the background \"ruins_contained_quorvex\", which has no four border marks"},
        {"Resources/Level/ChapterConfiguration.json", "chapters > 2-3",
         "a bounded map on the background \"ruins_contained_quorvex\", which has no four border marks"},
        {"Resources/DataX/ChapterDataScriptableSource.json", "_data[0].quorvexBgAssetId",
         "no level background \"forest_endles_quorvex\""},
        {"Resources/Level/Screens/QuorvexPowerupSelectionScreen.json",
         "node \"QuorvexPowerupSelectionScreen/Title\" LocalizedLabel._key",
         "no localisation key \"QUORVEX.POWERUP_SELECTION.TITEL\""},
        {"Resources/Tutorial/TutorialConfiguration.json",
         "tutorialLocalData.chatBubbleDataDict.values[0].localizationKey",
         "no localisation key \"GAME.TUTORIAL.NOPE\""},
        {"Resources/Level/Screens/Comics/DeathComicScreen.json",
         "node \"DeathComicScreen\" DeathComicScreen._sounds[0]", "no audio clip \"player_hitt\""},
        {"Resources/Templates/CalendarPopup.json",
         "node \"CalendarPopup/Day1/ClaimButton\" PurchaseButtonComponent._resource",
         "no template variable \"DailyReward9\""},
        {"Resources/Weapons/GearPresentationConfiguration.json", "weaponPrefabs.keys[0]",
         "no weapon stats \"bananagunn\""},
        {"Resources/Weapons/WeaponSystemConfiguration.json", "rangedWeaponsDict.keys[1]",
         "no weapon prefab \"bananagun\""},
        {"Resources/Level/ChapterConfiguration.json",
         "config ChapterConfiguration > field \"chapters\" > values > item 0 > field \"enemySpawnConfiguration\"",
         "no asset \"Level/Chapters/Missing\""},
        {"Resources/Rewards/AllGearsConfiguration.json", "gearAssetIds[0]", "no gear asset \"axee\""},
        {"Resources/Gear/GearAbilityConfiguration.json", "locXConfigurations.values[0]",
         "no localisation key \"GEAR.ABILITY.NOPE\""},
        {"remoteconfig/default.json", "\"Chapters\"[0].TitleKey", "no localisation key \"CHAPTER.1.TITEL\""},
        // Sounds the code plays by a constant name.
        {"code", "AudioNames", "no audio clip \"crate_gold\""},
        {"code", "TemplatesAudioNames", "no audio clip \"boss_spawn\""},
        {"code", "WeaponSounds", "no audio clip \"shotgun_shoot\""},
        {"Bundles/Android/GearAssets/handgun", "Assets/Export/Gears/Weapons/handgun.prefab",
         "no reward picture of a Common plant one"},
        // Fly-to clips the code emits.
        {"code", "ParticleClip", "no particle controller of the clip \"ResourceToGems\""},
        {"remoteconfig/default.json", "\"spring_offer_popup\".EventsData[0].ComponentAttributes[0].AttributeValue",
         "no localisation key \"SELLX.SPRING.TITEL\""},
        {"remoteconfig/default.json", "\"Globals\".Daily Case Six Reward",
         "a daily case gives the first part of its reward only; the other part never reaches the player"},
        {"Resources/DataX/GameConfiguration.json", "Globals.Daily Case Five Reward",
         "a daily case gives the first part of its reward only; the other 2 never reach the player"},
    };
    for (const ContentFinding& finding : expected) EXPECT_TRUE(Contains(planted, finding)) << finding.ToString();
    // The end of this message is left open, so the finding is matched by file, field and the start
    // of the message instead of as a whole.
    const bool unreadCaseNamed = std::any_of(planted.begin(), planted.end(), [](const ContentFinding& finding) {
        return finding.file == "Resources/DataX/GlobalParametersScriptableSource.json" && finding.field == "_caseTwoReward" &&
               finding.message.starts_with("does not read as a reward: ");
    });
    EXPECT_TRUE(unreadCaseNamed);
    // Breaking some references hides none of those found before.
    for (const ContentFinding& finding : shipped) {
        // If the shipped content has no findings, this loop has nothing to compare and passes.
        EXPECT_TRUE(Contains(planted, finding)) << finding.ToString();
    }
    // Shows that the first expected finding comes from the removed bundle and was not there
    // before.
    EXPECT_FALSE(Contains(shipped, expected[0]));
}

// Every kind of name the game looks up and every kind of copy that must agree, each broken once.
TEST(ContentCheck, EveryMissingTextClipSpriteOrSceneAndEveryDisagreeingCopyIsNamed) {
    ContentCopy copy;
    // Texts: a weapon's power-up card, a text left empty, keys the code names whole or builds.
    copy.Set("Resources/Weapons/Axe/Axe.json", "/root/components/0/_weaponPowerupData/descriptionLocalizationKeys/values/3",
             "POWERUP.AXE_EVOLUTION_TEXT");
    // The key stays in the table with an empty text, so the finding is a missing Romanian text and
    // not a missing key.
    copy.SetRemoteText("SCORE_EVO_ACQUIRED", "Romanian", "");
    copy.RemoveText("NOTIFICATION_TITLE_ENERGY.FULL");
    copy.RemoveText("QUORVEX.ENEMY_HYBRID_STYLE");
    // A clip a reward plays, a power-up's icon, a weapon's evolved icon.
    copy.RenameClip("soundbank_common", "general_gem_land", "general_gems_land");
    // nullptr is stored as JSON null: the field is still there but holds no sprite, which counts
    // as missing.
    copy.Set("Resources/Powerups/PowerupConfiguration.json", "/fields/powerupDefinitionsDict/values/0/powerupSprite", nullptr);
    copy.Set("Resources/Weapons/Axe/Axe.json", "/root/components/0/_weaponEvoPowerupSprites/weaponPowerupSprites/values/2",
             nullptr);
    // Copies: a chapter's own base values, the baked and the remote document's, global parameters.
    copy.Set("Resources/Level/Chapters/BaseValues_1-1.json", "/fields/baseEnemyHealthValues/values/1", 9.0);
    // The shared enemy table has 10 here. Both numbers are printed without a fraction, so the
    // message reads "11, but ... has 10".
    copy.Set("Resources/DataX/GameConfiguration.json", "/BaseValues/1-2/BaseEnemyHealthValues/dog", 11.0);
    // The remote copy is held against the same shared table, which has 3.4 for this enemy.
    copy.SetRemote("BaseValues", "/1-3/BaseEnemyAttackValues/dog", 3.5);
    copy.Set("Resources/DataX/GameConfiguration.json", "/Globals/Daily Case Two Cost", "gems:12");
    // The value is set as the text "2", yet the finding prints it without quotes beside the number
    // 1. Text such as "gems:12" keeps its quotes in the message.
    copy.SetRemoteGlobal("Golden Crate Ads Per Day", "2");
    // Settings cut short, no scenes.
    copy.Write("Settings/kits.json", R"({"internetProbe": {"address": )");
    // Gives two findings: the folder itself is missing, and the "Boot" scene that the code names
    // cannot be found.
    std::filesystem::remove_all(copy.Root() / "Scenes");

    const std::vector<ContentFinding> planted = ContentCheck(copy.Root()).Run();
    // The mismatch messages name the file that a copy is compared with, so these two paths are
    // built into the expected texts.
    const std::string source = "Resources/DataX/EnemyBaseValuesScriptableSource.json";
    const std::string globals = "Resources/DataX/GlobalParametersScriptableSource.json";
    const ContentFinding expected[] = {
        {"Resources/Weapons/Axe/Axe.json",
         "node \"Axe\" WeaponAxeController._weaponPowerupData.descriptionLocalizationKeys.values[3]",
         "no localisation key \"POWERUP.AXE_EVOLUTION_TEXT\""},
        {"remoteconfig/default.json", "\"LocX Keys\" > \"SCORE_EVO_ACQUIRED\"", "no Romanian text"},
        {"code", "LocXKeys", "no localisation key \"NOTIFICATION_TITLE_ENERGY.FULL\""},
        {"code", "EnemyIntroSystem", "no localisation key \"QUORVEX.ENEMY_HYBRID_STYLE\""},
        {"code", "AudioNames", "no audio clip \"general_gem_land\""},
        {"Resources/Powerups/PowerupConfiguration.json", "powerupDefinitionsDict.values[0].powerupSprite",
         "no sprite, which its reader shows"},
        {"Resources/Weapons/Axe/Axe.json",
         "node \"Axe\" WeaponAxeController._weaponEvoPowerupSprites.weaponPowerupSprites.values[2]",
         "no sprite, which its reader shows"},
        {"Resources/Level/Chapters/BaseValues_1-1.json", "baseEnemyHealthValues > dog",
         "9, but " + source + " has 8 (chapterValues > 1-1 > healthValues > dog)"},
        {"Resources/DataX/GameConfiguration.json", "BaseValues.1-2.BaseEnemyHealthValues.dog",
         "11, but " + source + " has 10 (chapterValues > 1-2 > healthValues > dog)"},
        {"remoteconfig/default.json", "\"BaseValues\".1-3.BaseEnemyAttackValues.dog",
         "3.5, but " + source + " has 3.4 (chapterValues > 1-3 > attackValues > dog)"},
        {"Resources/DataX/GameConfiguration.json", "Globals.Daily Case Two Cost",
         "\"gems:12\", but " + globals + " has \"gems:10\" (_caseTwoCost)"},
        {"remoteconfig/default.json", "\"Globals\".Golden Crate Ads Per Day",
         "2, but " + globals + " has 1 (_goldenCrateAdsPerDay)"},
        {"Scenes", "", "no such folder, so the game has no scene to boot from"},
        {"code", "BootScreen", "no scene \"Boot\""},
    };
    for (const ContentFinding& finding : expected) EXPECT_TRUE(Contains(planted, finding)) << finding.ToString();
    // Returns the message of the first finding about the kit settings, or an empty string when
    // there is none. The caller checks only how the message starts, since the rest is not fixed
    // here.
    const auto kitsFinding = [](const std::vector<ContentFinding>& findings) {
        auto found = std::find_if(findings.begin(), findings.end(),
                                  [](const ContentFinding& finding) { return finding.file == "Settings/kits.json"; });
        return found == findings.end() ? std::string() : found->message;
    };
    EXPECT_TRUE(kitsFinding(planted).starts_with("Kit settings are not valid JSON: ")) << kitsFinding(planted);
    // Nothing else: every finding is one of those planted.
    EXPECT_EQ(planted.size(), std::size(expected) + 1);
    // The count above allows one finding more than the list, the one about the kit settings. It
    // would catch a repeated finding, and this loop catches a foreign one. Both hold only while
    // the shipped content has no findings of its own.
    for (const ContentFinding& finding : planted) {
        EXPECT_TRUE(Contains({std::begin(expected), std::end(expected)}, finding) || finding.file == "Settings/kits.json")
            << finding.ToString();
    }

    // A settings file that reads as JSON but holds a value of the wrong kind.
    std::filesystem::copy(support::RepoContentFolder() / "Settings/kits.json", copy.Root() / "Settings/kits.json",
                          std::filesystem::copy_options::overwrite_existing);
    // Set parses the file before changing it, so the copy cut short earlier had to be replaced by
    // the shipped one first.
    copy.Set("Settings/kits.json", "/geolocation/timeoutSeconds", "ten");
    // The other faults are still in the copy, but kitsFinding looks at this one file, so they do
    // not affect the result.
    EXPECT_NE(kitsFinding(ContentCheck(copy.Root()).Run()), "");
}

}  // namespace quorvex::tests::ContentCheckTest
