// Values the content keeps in several copies, each read by the game's own readers: the enemies'
// base values (a chapter's own table, the built-in source, the baked DataX document and the remote
// one) and the global parameters (the built-in source, the baked document and the remote one).
// Each copy is held against the built-in source; where one disagrees, the finding names both.
#include "Tools/ContentCheck/ContentCheck.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/io/File.h"
#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"

#include "Data/Chapter/BaseValuesConfiguration.h"
#include "Data/DataX/ClientDataX.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/Remote/DataX/Adaptors/GlobalParametersDataXAdaptor.h"
#include "DataSource/Remote/DataX/EnemyBaseValuesScriptableSource.h"
#include "DataSource/Remote/DataX/GlobalParametersScriptableSource.h"
#include "DataSource/Remote/Parsing/DataXParser.h"

namespace quorvex {

namespace {

constexpr const char* DataXSourceFolder = "Resources/DataX/";
constexpr const char* BakedDataXFile = "Resources/DataX/GameConfiguration.json";
constexpr const char* RemoteDataXFile = "remoteconfig/default.json";
constexpr const char* ChapterTablesFolder = "Resources/Level/Chapters";

// A stream writes six significant digits by default, so 0.1f reads "0.1" and not the longer value
// nearest to it.
std::string CopyText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
std::string CopyText(int32_t value) { return std::to_string(value); }
// A plain const char* would choose this overload, since pointer to bool is a built-in conversion
// and std::string is not. Pass a std::string when text is meant.
std::string CopyText(bool value) { return value ? "true" : "false"; }
std::string CopyText(const std::string& value) { return "\"" + value + "\""; }

// A global parameter: its row in a DataX sheet, its field in the built-in source, its value as text.
struct CopiedGlobal {
    const char* parameter;
    const char* sourceField;
    std::function<std::string(const GameGlobalData&)> text;
};

// T is deduced from the member pointer, so rows of different types fit in one table. The lambda
// keeps the pointer and the type; what the table exposes is text alone.
template <class T>
CopiedGlobal GlobalRow(const char* parameter, const char* sourceField, T GameGlobalData::*member) {
    return {parameter, sourceField, [member](const GameGlobalData& data) { return CopyText(data.*member); }};
}

const std::vector<CopiedGlobal>& CopiedGlobals() {
    using G = GameGlobalData;
    // The comparison reads the member pointer. The two strings serve to name a finding, so a
    // misspelt one misleads the reader but changes no result. A parameter without a row here is
    // not compared. The table is built once, on the first call.
    static const std::vector<CopiedGlobal> values = {
        GlobalRow("Is Haptic Function Enabled", "_isHapticFunctionEnabled", &G::isHapticFunctionEnabled),
        GlobalRow("Is Camera Shake Function Enabled", "_isCameraShakeFunctionEnabled", &G::isCameraShakeFunctionEnabled),
        GlobalRow("Is Lucky Chest Wheel Automatic Swipe On", "_isLuckyChestWheelAutomaticSwipeOn",
               &G::isLuckyChestWheelAutomaticSwipeOn),
        GlobalRow("Is Post Processing Enabled", "_isPostProcessingEnabled", &G::isPostProcessingEnabled),
        GlobalRow("Is Damage Fly Text Enabled", "_isDamageFlyTextEnabled", &G::isDamageFlyTextEnabled),
        GlobalRow("Should Pull Economy From Remote", "_shouldPullEconomyFromRemote", &G::shouldPullEconomyFromRemote),
        GlobalRow("Android Ads Enabled", "_adsEnabledAndroid", &G::adsEnabledAndroid),
        GlobalRow("iOS Ads Enabled", "_adsEnablediOS", &G::adsEnablediOS),
        GlobalRow("No Ad Timeout Seconds", "_noAdTimeoutSeconds", &G::noAdTimeoutSeconds),
        GlobalRow("Is Revive Feature Enabled", "_isReviveFeatureEnabled", &G::isReviveFeatureEnabled),
        GlobalRow("Revive Tokens Required", "_reviveTokensRequired", &G::reviveTokensRequired),
        GlobalRow("Silver Crate Ads Per Day", "_silverCrateAdsPerDay", &G::silverCrateAdsPerDay),
        GlobalRow("Golden Crate Ads Per Day", "_goldenCrateAdsPerDay", &G::goldenCrateAdsPerDay),
        GlobalRow("Silver Crate Reward", "_silverCrateReward", &G::silverCrateReward),
        GlobalRow("Golden Crate Reward", "_goldenCrateReward", &G::goldenCrateReward),
        GlobalRow("Daily Case One Reward", "_caseOneReward", &G::caseOneReward),
        GlobalRow("Daily Case Two Reward", "_caseTwoReward", &G::caseTwoReward),
        GlobalRow("Daily Case Two Cost", "_caseTwoCost", &G::caseTwoCost),
        GlobalRow("Daily Case Three Reward", "_caseThreeReward", &G::caseThreeReward),
        GlobalRow("Daily Case Three Cost", "_caseThreeCost", &G::caseThreeCost),
        GlobalRow("Daily Case Four Reward", "_caseFourReward", &G::caseFourReward),
        GlobalRow("Daily Case Four Cost", "_caseFourCost", &G::caseFourCost),
        GlobalRow("Daily Case Five Reward", "_caseFiveReward", &G::caseFiveReward),
        GlobalRow("Daily Case Five Cost", "_caseFiveCost", &G::caseFiveCost),
        GlobalRow("Daily Case Six Reward", "_caseSixReward", &G::caseSixReward),
        GlobalRow("Daily Case Six Cost", "_caseSixCost", &G::caseSixCost),
    };
    return values;
}

// One copy of the base values: chapter id to enemy id to health and to attack.
struct BaseValuesCopy {
    struct Chapter {
        std::map<std::string, float> health;
        std::map<std::string, float> attack;
    };
    std::map<std::string, Chapter> chapters;
};

// The braces fill Chapter in the order of its members, health and then attack. An absent map
// becomes an empty one, so a whole copy is then reported as lacking each enemy the source has
// there.
BaseValuesCopy::Chapter CopyChapterOf(const BaseValuesData& data) {
    return {data.BaseEnemyHealthValues.value_or(std::map<std::string, float>{}),
            data.BaseEnemyAttackValues.value_or(std::map<std::string, float>{})};
}

// An absent sheet gives an empty copy rather than an error, and the comparison then reports each
// chapter of the source as missing. If a chapter appears twice, the later one replaces the
// earlier.
BaseValuesCopy CopyOfDocument(const std::optional<std::vector<std::pair<std::string, BaseValuesData>>>& document) {
    BaseValuesCopy copy;
    if (document) {
        for (const auto& [chapter, data] : *document) copy.chapters[chapter] = CopyChapterOf(data);
    }
    return copy;
}

// Keys and values are two parallel lists. Stopping at the shorter one keeps an uneven pair within
// bounds, and of two equal keys the later value stays.
std::map<std::string, float> CopyMapOf(const platform::SerializableDictionary<std::string, float>& values) {
    std::map<std::string, float> map;
    for (size_t i = 0; i < values.Keys().size() && i < values.Values().size(); ++i) map[values.Keys()[i]] = values.Values()[i];
    return map;
}

// How a copy names one of its values, or with no enemy the chapter itself.
using CopyFieldOf = std::function<std::string(const std::string& chapter, bool health, const std::string& enemy)>;

}  // namespace

// Reads both documents once, then compares the global parameters and after them the enemy base
// values. The globals have to come first, because a missing enemy source or chapter folder ends
// the method early.
void ContentCheck::CheckCopies() {
    auto& assets = platform::ContentAssets::Current();
    // The remote document as the game reads it: the answer to a fetch, turned into a DataX document.
    std::optional<ClientDataX> remote;
    try {
        const platform::RuntimeConfig answer = platform::RemoteConfigDocuments(_root / "remoteconfig").Answer({});
        // With no configuration, or one the parser returns nothing for, remote stays empty and the
        // comparisons below pass it over without a finding.
        if (answer.config) {
            const auto parsed = DataXParser::ParseClientAPIJsonToGameJson(answer.config);
            if (parsed.first) remote = ClientDataX::FromJson(*parsed.first);
        }
    } catch (const std::exception& error) {
        Add(RemoteDataXFile, "", "does not read as a DataX document: " + platform::MessageOf(error));
    }
    // Left empty when the file cannot be read, which drops the baked comparisons while the remote
    // ones still run.
    std::optional<ClientDataX> baked;
    try {
        baked = ClientDataX::FromJson(platform::File::ReadAllText(_root / BakedDataXFile));
    } catch (const std::exception&) {
        // Reported with the other resources.
    }

    // Global parameters.
    const std::string sourceFile = std::string(DataXSourceFolder) + "GlobalParametersScriptableSource.json";
    std::shared_ptr<GlobalParametersScriptableSource> globals;
    try {
        globals = assets.Load<GlobalParametersScriptableSource>(std::string(DataXSourceFolder) + "GlobalParametersScriptableSource").Lock();
    } catch (const std::exception&) {
        // Reported with the other resources.
    }
    if (globals) {
        const GameGlobalData source = globals->GetData();
        // Shared by the baked and the remote document. The adaptor turns a document into the same
        // GameGlobalData type as the source, so both sides go through one table of rows.
        const auto compare = [&](const std::optional<ClientDataX>& document, const std::string& file, const std::string& sheet) {
            if (!document) return;
            GlobalParametersDataXAdaptor adaptor;
            try {
                // A document that fails here gives one finding for the sheet and returns, instead
                // of one finding for each parameter.
                adaptor.PushData(std::make_shared<const ClientDataX>(*document));
            } catch (const std::exception& error) {
                Add(file, sheet, "does not read as the global parameters: " + platform::MessageOf(error));
                return;
            }
            // The adaptor may take the document without an exception and still have nothing to
            // offer, so this is tested before GetData.
            if (!adaptor.IsAvailable()) {
                Add(file, sheet, "does not read as the global parameters, so the game keeps the built-in ones");
                return;
            }
            const GameGlobalData copy = adaptor.GetData(0);
            // Equality is that of the texts, so one loop serves each type. If the baked sheet has
            // 2 and the source 3 for "Revive Tokens Required", the field is "Globals.Revive Tokens
            // Required" and the message starts with "2, but" and ends with "has 3
            // (_reviveTokensRequired)".
            for (const CopiedGlobal& value : CopiedGlobals()) {
                const std::string here = value.text(copy);
                const std::string there = value.text(source);
                if (here == there) continue;
                Add(file, sheet + "." + value.parameter,
                    here + ", but " + sourceFile + " has " + there + " (" + value.sourceField + ")");
            }
        };
        compare(baked, BakedDataXFile, "Globals");
        // The remote sheet's name stands in quotes, as ReadRemoteConfiguration writes its keys, so
        // findings about one sheet share one form.
        compare(remote, RemoteDataXFile, "\"Globals\"");
    }

    // Enemy base values.
    const std::string enemySourceFile = std::string(DataXSourceFolder) + "EnemyBaseValuesScriptableSource.json";
    std::shared_ptr<EnemyBaseValuesScriptableSource> enemySource;
    try {
        enemySource = assets.Load<EnemyBaseValuesScriptableSource>(std::string(DataXSourceFolder) + "EnemyBaseValuesScriptableSource").Lock();
    } catch (const std::exception&) {
        // Reported with the other resources.
    }
    // Without the source there is nothing to compare with, so this also leaves out the chapters'
    // own tables further down.
    if (!enemySource || !enemySource->chapterValues) return;
    BaseValuesCopy source;
    // The values are fetched by GetData for each key and put into the same shape as the copies, so
    // that one comparison can serve them all.
    for (const std::string& chapter : enemySource->chapterValues->Keys()) source.chapters[chapter] = CopyChapterOf(enemySource->GetData(chapter));
    // Gives the place in the source, such as "chapterValues > C1 > healthValues > E1" for the
    // chapter C1 and the enemy E1.
    const CopyFieldOf sourceField = [](const std::string& chapter, bool health, const std::string& enemy) {
        return "chapterValues > " + chapter + " > " + (health ? "healthValues" : "attackValues") + " > " + enemy;
    };
    // A whole copy holds every chapter and enemy of the source and nothing else; a chapter's own
    // table holds the enemies it spawns, which the source must hold alike.
    const auto compare = [&](const BaseValuesCopy& copy, const std::string& file, const CopyFieldOf& field, bool whole) {
        for (const auto& [chapter, values] : copy.chapters) {
            const auto found = source.chapters.find(chapter);
            if (found == source.chapters.end()) {
                // The empty enemy asks for the name of the chapter itself, and the health flag
                // then has no effect on the text.
                Add(file, field(chapter, true, ""),
                    "a chapter that " + enemySourceFile + " does not have");
                // Goes on to the next chapter, so an unknown one is reported once and not again
                // for each of its enemies.
                continue;
            }
            for (const bool health : {true, false}) {
                const auto& here = health ? values.health : values.attack;
                const auto& there = health ? found->second.health : found->second.attack;
                for (const auto& [enemy, value] : here) {
                    const auto other = there.find(enemy);
                    if (other == there.end()) {
                        Add(file, field(chapter, health, enemy),
                            CopyText(value) + ", but " + enemySourceFile + " has none (" + sourceField(chapter, health, enemy) + ")");
                    } else if (other->second != value) {
                        // The test is on the exact floats, while CopyText writes six significant
                        // digits, so values that differ further down can read alike in the
                        // message.
                        Add(file, field(chapter, health, enemy),
                            CopyText(value) + ", but " + enemySourceFile + " has " + CopyText(other->second) + " (" +
                                sourceField(chapter, health, enemy) + ")");
                    }
                }
                // A chapter's own table may lack enemies that the source has, so the search for
                // missing ones is left out for it.
                if (!whole) continue;
                for (const auto& [enemy, value] : there) {
                    if (!here.contains(enemy)) {
                        Add(file, field(chapter, health, enemy),
                            "none, but " + enemySourceFile + " has " + CopyText(value) + " (" + sourceField(chapter, health, enemy) + ")");
                    }
                }
            }
        }
        if (!whole) return;
        // Finds chapters that the copy lacks altogether; the loop above went through the copy's
        // chapters and could not meet them.
        for (const auto& [chapter, values] : source.chapters) {
            if (!copy.chapters.contains(chapter)) {
                Add(file, field(chapter, true, ""),
                    "none, but " + enemySourceFile + " has the chapter (chapterValues > " + chapter + ")");
            }
        }
    };
    // Makes the naming function for one document. The prefix is captured by value because the
    // returned function outlives this call. With "BaseValues", C1 and E1 it gives
    // "BaseValues.C1.BaseEnemyHealthValues.E1", and without an enemy "BaseValues.C1".
    const auto documentField = [](const std::string& prefix) -> CopyFieldOf {
        return [prefix](const std::string& chapter, bool health, const std::string& enemy) {
            return prefix + "." + chapter + (enemy.empty() ? "" : std::string(health ? ".BaseEnemyHealthValues." : ".BaseEnemyAttackValues.") + enemy);
        };
    };
    // Each document is compared when it was read. One that was read but has no base values still
    // goes through, as an empty copy.
    if (baked) compare(CopyOfDocument(baked->BaseValues), BakedDataXFile, documentField("BaseValues"), true);
    if (remote) compare(CopyOfDocument(remote->BaseValues), RemoteDataXFile, documentField("\"BaseValues\""), true);

    // Each chapter's own table, "BaseValues_{chapter}".
    const auto folder = _root / ChapterTablesFolder;
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with("BaseValues_") && name.ends_with(".json")) tables.push_back(entry.path());
    }
    // The order in which a directory is listed is unspecified; sorting makes each run load the
    // tables in the same order.
    std::sort(tables.begin(), tables.end());
    for (const auto& path : tables) {
        const std::string file = Relative(path);
        // The chapter id is what follows the prefix in the name without its extension:
        // "BaseValues_C1.json" gives "C1". The filter above ensures that the prefix is there to
        // cut.
        const std::string chapter = path.stem().string().substr(std::string("BaseValues_").size());
        std::shared_ptr<BaseValuesConfiguration> table;
        try {
            // Assets are loaded by their path without ".json", while findings name the file with
            // it.
            table = assets.Load<BaseValuesConfiguration>(file.substr(0, file.size() - std::string(".json").size())).Lock();
        } catch (const std::exception&) {
            continue;  // Reported with the other resources.
        }
        if (!table) continue;
        BaseValuesCopy copy;
        // The table becomes a copy of a single chapter, so an id unknown to the source is caught
        // by the same comparison.
        copy.chapters[chapter] = {CopyMapOf(table->baseEnemyHealthValues), CopyMapOf(table->baseEnemyAttackValues)};
        compare(copy, file,
                [](const std::string&, bool health, const std::string& enemy) {
                    // The chapter is left out of the field, since the file's name already carries
                    // it.
                    return enemy.empty() ? std::string() : std::string(health ? "baseEnemyHealthValues" : "baseEnemyAttackValues") + " > " + enemy;
                },
                false);
    }
}

}  // namespace quorvex
