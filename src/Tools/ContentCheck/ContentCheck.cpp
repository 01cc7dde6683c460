/*
 * Runs the content check over a game folder. The reading steps walk bundles, resources, scenes,
 * the remote configuration and the code's own constants, gathering what exists in _names and what
 * is referred to in _uses. Resolve then reports the uses that have no name of their kind, which
 * lets a reference be read before its definition. Faults that need no such lookup go straight to
 * _findings. For JSON, the document and node walkers lead to WalkOwner, where a table of rules
 * tells which members define, use or require a name.
 */
#include "Tools/ContentCheck/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/ContentAssets.h"
#include "platform/assets/ContentJson.h"
#include "platform/audio/AudioClip.h"
#include "platform/compat/Format.h"
#include "platform/kits/KitSettings.h"
#include "platform/kits/remoteconfig/RemoteConfigDocuments.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "App/Boot/BootScreen.h"
#include "App/Localization/ExtendedLocalizationScriptableSource.h"
#include "AssetManagement/AssetLocationResolver.h"
#include "AssetManagement/BundleProviders.h"
#include "Constants/AudioNames.h"
#include "Constants/BundleNames.h"
#include "Data/Chapter/BaseValuesConfiguration.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Data/GearConfigs/GearLevelsConfiguration.h"
#include "Data/Level/LevelType.h"
#include "DataSource/Remote/RemoteXSystem.h"
#include "GameParticles/ParticleClip.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourSlime.h"
#include "Level/Enemies/Behaviours/EnemyBehaviourTwoHead.h"
#include "Level/Enemies/EnemyBehaviourBase.h"
#include "Level/Enemies/System/EnemyTemplateRegistry.h"
#include "Level/Weapons/WeaponSounds.h"
#include "Resource/Parsing/ResourceStringParser.h"
#include "Shared/Templates/GearReferencesProvider.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
#include "Shared/Templates/TemplatesAudioNames.h"
#include "Utils/AssetBundleUtils.h"

namespace quorvex {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* FixturesFolder = "Resources/Fixtures";
constexpr const char* LocalizationAsset = "Resources/App/ExtendedLocalizationScriptableSource";
constexpr const char* BuiltinDataXFile = "Resources/DataX/GameConfiguration.json";
constexpr const char* ChaptersFolder = "Resources/Level/Chapters/";
constexpr const char* ChapterConfigurationAsset = "Resources/Level/ChapterConfiguration";
constexpr const char* ChapterDataAsset = "Resources/DataX/ChapterDataScriptableSource";
constexpr const char* GearLevelsAsset = "Resources/Gear/GearLevelsConfiguration";

// Binary mode hands the bytes to the parser unchanged. The message leaves out the path, because
// callers that catch it name the file in the finding.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw platform::InvalidDataException("cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A reader's message reads "{document} > {part} > {part}: {what}"; the finding names the file, so
// the parts become its field. A failure met in another document it refers to keeps its whole text.
std::pair<std::string, std::string> FieldAndMessage(const std::string& message, const std::string& document) {
    if (message.starts_with(document + ": ")) return {"", message.substr(document.size() + 2)};
    const std::string lead = document + " > ";
    const size_t colon = message.find(": ");
    if (!message.starts_with(lead) || colon == std::string::npos) return {"", message};
    // For the document "Doc", the message "Doc > a > b: wrong" has its lead of 6 characters and
    // its first ": " at 11, so the field is "a > b" and the message "wrong".
    return {message.substr(lead.size(), colon - lead.size()), message.substr(colon + 2)};
}

// A mode may be written by name or by number. A property without "_mode" counts as mode 0, so it
// passes as "Static" and never as "Variable", which is 2.
bool IsMode(const Json& property, std::string_view name, int number) {
    auto mode = property.find("_mode");
    if (mode == property.end()) return number == 0;
    return (mode->is_string() && mode->get_ref<const std::string&>() == name) ||
           (mode->is_number_integer() && mode->get<int>() == number);
}

// The group and name of a built-in entry "Bundles/{platform}/{group}/{name}", when it is one.
std::optional<AssetBundleLocation> LocationOfEntry(const std::string& entry) {
    // Each group's folder is tried in turn. GetGroupFolder wants a whole location, so a
    // placeholder bundle name is passed along with the group.
    for (auto group : {AssetLocationGroup::ClientAssets, AssetLocationGroup::SellX, AssetLocationGroup::ChapterAssets,
                       AssetLocationGroup::GearAssets}) {
        const std::string folder = std::string(BundleNames::LOCAL_ASSET_BUNDLES_ROOT) + "/" +
                                   AssetBundleUtils::GetBuildPlatformFromRuntimePlatform() +
                                   AssetBundlePaths::GetGroupFolder({"bundle", group});
        // An entry equal to the folder has no bundle name after it, so it is turned down together
        // with entries from elsewhere.
        if (!entry.starts_with(folder) || entry.size() == folder.size()) continue;
        AssetBundleLocation location{entry.substr(folder.size()), group};
        try {
            // The path is built again from the parts and must equal the entry. A name that starts
            // with the right folder but is not laid out as the game would lay it out is thus
            // refused.
            if (AssetBundlePaths::GetLocalPathFromLocation(location) == entry) return location;
        } catch (const platform::KeyNotFoundException&) {
            // Not a name a bundle may have.
        }
    }
    return std::nullopt;
}

// The enemies a template spawns of itself when it dies or splits.
std::vector<std::string> OffspringOf(const platform::GameObject& enemy) {
    // The two tests are independent, and a template with several behaviours may add an id twice.
    // AddDistinct drops the repeats when the list is used.
    std::vector<std::string> ids;
    for (const EnemyBehaviourBase* behaviour : enemy.GetComponents<EnemyBehaviourBase>()) {
        if (dynamic_cast<const EnemyBehaviourSlimeElite*>(behaviour)) ids.emplace_back(EnemyBehaviourSlimeElite::SplitEnemyId);
        if (dynamic_cast<const EnemyBehaviourTwoHead*>(behaviour)) ids.emplace_back(EnemyBehaviourTwoHead::HalfEnemyId);
    }
    return ids;
}

bool HasFourMarks(const platform::GameObject& background) {
    const auto* provider = background.FindInChildren<MapBorderReferencesProvider>(true);
    // The size is tested first because the check below goes to begin() + 4. Marks after the fourth
    // are not looked at.
    if (!provider || provider->_mapBorderReferences.size() < 4) return false;
    return std::all_of(provider->_mapBorderReferences.begin(), provider->_mapBorderReferences.begin() + 4,
                       [](const auto& mark) { return static_cast<bool>(mark); });
}

// The pictures a gear lacks: one for each use (character page, level, reward), at every rarity
// its level table gives it, in every element. A gear without its reward picture is left out of
// the inventory.
std::vector<std::string> MissingGearPictures(const platform::GameObject& gear, const GearLevelsData& levels) {
    static constexpr std::pair<GearUsageType, const char*> uses[] = {
        {GearUsageType::Character, "character"}, {GearUsageType::Game, "level"}, {GearUsageType::Reward, "reward"}};
    static constexpr std::pair<ElementType, const char*> elements[] = {
        {ElementType::Plant, "plant"}, {ElementType::Electricity, "electricity"}, {ElementType::Acid, "acid"}, {ElementType::Fire, "fire"}};
    const auto* provider = gear.GetComponent<GearReferencesProvider>();
    if (!provider) return {"no GearReferencesProvider, so no picture at all"};
    std::vector<std::string> missing;
    const auto& byUse = provider->GearReferences();
    for (const auto& [use, useName] : uses) {
        // A use or rarity that is absent becomes a null pointer carried down the loops, so its
        // pictures are still listed one by one. A use absent for a gear of two rarities gives 2 x
        // 4 = 8 entries.
        const GearRefData* byRarity = byUse.ContainsKey(use) ? &byUse.At(use) : nullptr;
        for (const GearRarityType rarity : levels.gearLevels.Keys()) {
            const ElementRefData* byElement =
                byRarity && byRarity->refData.ContainsKey(rarity) ? &byRarity->refData.At(rarity) : nullptr;
            for (const auto& [element, elementName] : elements) {
                const SpritesList* list = byElement && byElement->elementReferences.ContainsKey(element)
                                              ? &byElement->elementReferences.At(element)
                                              : nullptr;
                // The first sprite of the list decides. An empty list and an unset first reference
                // both count as a missing picture.
                if (list && !list->sprites.empty() && list->sprites.front()) continue;
                missing.push_back(std::string("no ") + useName + " picture of a " + ToString(rarity) + " " + elementName + " one");
            }
        }
    }
    return missing;
}

// Covers the two spellings of one parameter, "Daily Case One Reward" in a sheet and
// "_caseOneReward" in the source's fields. The ending keeps out the costs, such as "Daily Case Two
// Cost".
bool IsDailyCaseReward(std::string_view name) {
    return (name.starts_with("Daily Case ") || name.starts_with("_case")) && name.ends_with("Reward");
}

// Adds at the end and leaves the order alone, which CheckChapterBaseValues needs while it walks
// the list it is adding to. An empty id is dropped.
void AddDistinct(std::vector<std::string>& ids, const std::string& id) {
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

// Clears the results of an earlier run first, so that the check can be run again on the same
// object.
std::vector<ContentFinding> ContentCheck::Run() {
    _names.clear();
    _offspring.clear();
    _borderedBackgrounds.clear();
    _uses.clear();
    _findings.clear();
    // Created before the first step and kept until the method returns, with the checked folder as
    // its package data folder.
    platform::RuntimeOptions options;
    options.packageDataFolder = _root;
    platform::Runtime runtime(options);

    // Bundles come first: CheckChapterMapBorders needs _borderedBackgrounds and ReadResources
    // needs _offspring, and both are filled here. With a different order the first would report
    // each bounded map and the second would miss the enemies others split into.
    ReadBundles();
    ReadLocalizationTables();
    ReadResources();
    CheckChapterMapBorders();
    ReadScenes();
    ReadRemoteConfiguration();
    ReadCodeSounds();
    ReadCodeTexts();
    CheckKitSettings();
    CheckCopies();
    // Has to follow each step that adds a name or a use; a name gathered later would be reported
    // as missing.
    Resolve();
    return {_findings.begin(), _findings.end()};
}

void ContentCheck::Add(std::string file, std::string field, std::string message) {
    _findings.insert({std::move(file), std::move(field), std::move(message)});
}

void ContentCheck::AddReadFailure(std::string file, const std::string& document, const std::exception& error) {
    // The document is the name used in the reader's message, which may differ from the file in the
    // finding: an asset is named without ".json".
    auto [field, message] = FieldAndMessage(platform::MessageOf(error), document);
    Add(std::move(file), std::move(field), std::move(message));
}

void ContentCheck::AddUse(ReferenceKind kind, std::string file, std::string field, std::string name) {
    // Records the reference without checking it, since its name may be defined in a file that is
    // read later.
    _uses.push_back({kind, std::move(file), std::move(field), std::move(name)});
}

std::string ContentCheck::Relative(const std::filesystem::path& path) const {
    // The generic form has forward slashes on each platform, so the result can be compared with
    // bundle entries and with the folder constants.
    return std::filesystem::relative(path, _root).generic_string();
}

// Takes each listed bundle through its path, its file, its loading and its name, then gathers what
// it offers by group and walks its JSON. At the end it looks for files on disk that the list does
// not name.
void ContentCheck::ReadBundles() {
    const BundleCacheBuiltin builtin;
    // Stays null when the table does not load. Gear names are still gathered then, and the check
    // of the gear's pictures is left out.
    std::shared_ptr<const GearLevelsConfiguration> gearLevels;
    try {
        gearLevels = platform::ContentAssets::Current().Load<GearLevelsConfiguration>(GearLevelsAsset).Lock();
    } catch (const std::exception&) {
        // Reported with the other resources.
    }
    std::set<std::string> listed;
    for (const std::string& entry : builtin.GetEntries()) {
        // Added before the entry is checked, so a faulty entry that lies on disk is not reported a
        // second time as unlisted.
        listed.insert(entry);
        const auto location = LocationOfEntry(entry);
        if (!location) {
            Add(entry, "", "a built-in bundle lies at \"Bundles/{platform}/{group}/{name}\"");
            continue;
        }
        const auto file = _root / entry;
        if (!std::filesystem::is_regular_file(file)) {
            Add(entry, "", "listed as built in, but there is no such file");
            continue;
        }
        std::vector<std::string> errors;
        // Loading answers with a null bundle and leaves the reason in the log, so a sink collects
        // the errors logged meanwhile. It refers to the local list and is removed right after the
        // load, before that list goes out of scope.
        const int sink =
            platform::Log::AddSink([&errors](const std::string& condition, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) errors.push_back(condition);
            });
        auto bundle = platform::AssetBundle::LoadFromFileNow(file);
        platform::Log::RemoveSink(sink);
        if (!bundle) {
            // The first logged error becomes the message, with a general one in its place when
            // nothing was logged.
            Add(entry, "", errors.empty() ? std::string("does not load") : errors.front());
            continue;
        }
        // A wrong name is reported, but the bundle is still read. What it holds is gathered under
        // the name from its path, so this fault does not make each reference to it fail too.
        if (bundle->name() != location->ToString()) {
            Add(entry, "name", "named " + Quoted(bundle->name()) + ", not " + Quoted(location->ToString()));
        }
        const std::string& name = location->bundleName;
        switch (location->group) {
            case AssetLocationGroup::ChapterAssets: {
                // One bundle of this group may hold an enemy, a level background and a hub
                // background, and each is tried by itself. An absent one is no fault here; Resolve
                // reports it if something refers to it.
                auto enemy = bundle->LoadAsset<platform::GameObject>(EnemyTemplateRegistry::GetEnemyAssetPath(0, name));
                if (enemy && enemy->GetComponent<EnemyBehaviourBase>()) {
                    _names[ReferenceKind::Enemy].insert(name);
                    // Kept for CheckChapterBaseValues, which must also find base values for the
                    // enemies this one turns into.
                    _offspring[name] = OffspringOf(*enemy);
                }
                if (auto background = bundle->LoadAsset<platform::GameObject>(
                        platform::Format(BundleNames::QUORVEX_CHAPTER_BACKGROUND_ASSET_PATH_FORMAT, name))) {
                    _names[ReferenceKind::LevelBackground].insert(name);
                    // Kept for CheckChapterMapBorders. A background without the marks still counts
                    // as a name that exists, since maps of the infinite type do without them.
                    if (HasFourMarks(*background)) _borderedBackgrounds.insert(name);
                }
                if (bundle->LoadAsset<platform::GameObject>(
                        platform::Format(BundleNames::META_CHAPTER_BACKGROUND_ASSET_PATH_FORMAT, name))) {
                    _names[ReferenceKind::HubBackground].insert(name);
                }
                break;
            }
            case AssetLocationGroup::SellX: {
                // The template and the badge share the bundle's name but are separate kinds, so a
                // bundle with one of them satisfies references to that one alone.
                const AssetLocation asset{AssetLocationGroup::SellX, name, AssetType::SellXTemplate, {}};
                if (bundle->LoadAsset<platform::GameObject>(AssetLocationResolver::GetFullPathForAsset(asset))) {
                    _names[ReferenceKind::SellXTemplate].insert(name);
                }
                const AssetLocation badge{AssetLocationGroup::SellX, name, AssetType::SellXBadge, {}};
                if (bundle->LoadAsset<platform::GameObject>(AssetLocationResolver::GetFullPathForAsset(badge))) {
                    _names[ReferenceKind::SellXBadge].insert(name);
                }
                break;
            }
            case AssetLocationGroup::ClientAssets:
                // Clips are gathered by their own names and not by the bundle's, and the clips of
                // all bundles in this group go into one set.
                for (const auto& clip : bundle->LoadAllAssets<platform::AudioClip>())
                    _names[ReferenceKind::AudioClip].insert(clip->name);
                break;
            case AssetLocationGroup::GearAssets:
                for (const std::string& path : bundle->AssetNames()) {
                    // The gear counts when the prefab's file name, the object's name and the
                    // bundle's name all agree; other assets in the bundle are passed over.
                    if (!path.ends_with("/" + name + ".prefab")) continue;
                    auto gear = bundle->LoadAsset<platform::GameObject>(path);
                    if (!gear || gear->name != name) continue;
                    _names[ReferenceKind::GearAsset].insert(name);
                    GearLevelsData levels;
                    // A gear without a row in the level table has no rarities to check its
                    // pictures against, so it is passed over after its name has been gathered.
                    if (!gearLevels || !gearLevels->gearLevelDatas.TryGetValue(name, levels)) continue;
                    for (const std::string& missing : MissingGearPictures(*gear, levels)) Add(entry, path, missing);
                }
                break;
        }
        // The assets' own references: enemies and backgrounds are templates like any other.
        const Json document = platform::ContentJson::Parse(ReadText(file), entry);
        // The file is parsed again as plain JSON, because the walk looks at members by name and
        // not at the loaded objects. Each asset's path goes in front of its fields, so a finding
        // tells which asset of the bundle it means.
        for (const Json& asset : document.at("assets")) {
            WalkDocument(entry, asset.at("data"), asset.at("path").get<std::string>() + ": ");
        }
        // Follows the last use of the objects loaded from this bundle; what is kept beyond this
        // point are copied names.
        bundle->Unload(true);
    }

    // Nothing is shipped that the list does not name: the game would never read it.
    const auto folder = _root / BundleNames::LOCAL_ASSET_BUNDLES_ROOT;
    // Only the search for unlisted files depends on this folder, so returning here skips nothing
    // else.
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && !listed.contains(Relative(file.path()))) {
            Add(Relative(file.path()), "", "shipped, but not in the built-in bundle list");
        }
    }
}

void ContentCheck::ReadLocalizationTables() {
    try {
        auto table = platform::ContentAssets::Current().Load<ExtendedLocalizationScriptableSource>(LocalizationAsset);
        if (table) {
            const auto rows = table->GetDictionary();
            // The remote table adds its keys to the same set, so a key found in either one
            // satisfies a reference.
            for (const auto& [key, language] : rows) _names[ReferenceKind::LocalizationKey].insert(key);
            CheckTextRows(std::string(LocalizationAsset) + ".json", "_entries", rows);
        }
    } catch (const std::exception&) {
        // Reported with the other resources.
    }
}

void ContentCheck::ReadResources() {
    const auto folder = _root / "Resources";
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && file.path().extension() == ".json") files.push_back(file.path());
    }
    // Directory order is unspecified; sorting gives each run the same order of reading and
    // loading.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = Relative(path);
        // The added slash keeps the test to the folder itself, so a name that merely begins alike
        // is still read.
        if (file.starts_with(std::string(FixturesFolder) + "/")) continue;
        // The path without its extension is the asset's name: "Resources/A/B.json" becomes
        // "Resources/A/B". Loading uses this form, and findings keep the file's.
        const std::string asset = file.substr(0, file.size() - std::string(".json").size());
#ifdef NDEBUG
        // The live-ops monitor's templates name component types that only debug builds have.
        if (asset == "Resources/SellXMonitor" || asset.starts_with("Resources/SellX/Monitor/")) continue;
#endif
        Json document;
        try {
            document = platform::ContentJson::Parse(ReadText(path), asset);
        } catch (const std::exception& error) {
            AddReadFailure(file, asset, error);
            continue;
        }
        if (file == BuiltinDataXFile) {
            // The built-in DataX document: sheets by name, as the remote configuration sends them.
            if (document.is_object()) {
                // Each sheet's name serves twice, as the owner that picks the rules and as the
                // start of the field in a finding.
                for (const auto& [sheet, value] : document.items()) WalkOwner(sheet, value, file, sheet);
                if (auto globals = document.find("Globals"); globals != document.end()) {
                    CheckDailyCaseRewards(file, "Globals.", *globals);
                }
            }
            continue;
        }
        // JSON without a "kind" is not in the form of an asset, so it is passed over without a
        // finding.
        if (!document.is_object() || !document.contains("kind")) continue;
        try {
            // Runs the game's own loading on the file. An exception ends the work on it, while a
            // null result is reported and the JSON is still walked for references.
            if (!platform::ContentAssets::Current().LoadObject(asset)) Add(file, "", "does not read as an asset");
        } catch (const std::exception& error) {
            AddReadFailure(file, asset, error);
            continue;
        }
        WalkDocument(file, document, "");
        if (file.starts_with(ChaptersFolder)) CheckChapterBaseValues(file, asset);
        if (document.value("type", "") == "GlobalParametersScriptableSource" && document.contains("fields")) {
            // Here the parameters are the members of "fields" and are named "_caseOneReward" and
            // the like, so no sheet name goes in front.
            CheckDailyCaseRewards(file, "", document["fields"]);
        }
    }
}

void ContentCheck::ReadScenes() {
    // The app boots from its boot scene, which names the main one.
    AddUse(ReferenceKind::Scene, "code", "BootScreen", BootScreen::SceneName);
    const auto folder = _root / "Scenes";
    if (!std::filesystem::is_directory(folder)) {
        // An absent folder is a finding here, unlike in ReadResources, because the app cannot
        // start without its boot scene.
        Add("Scenes", "", "no such folder, so the game has no scene to boot from");
        return;
    }
    // Looks at the folder's own files and not at those in subfolders, so the name without its
    // extension is enough to identify a scene.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = Relative(entry.path());
        const std::string name = entry.path().stem().string();
        try {
            // Called for the exception it may throw; the result is not used. The name is gathered
            // after it, so a scene that does not read also leaves the references to it unresolved.
            platform::ContentAssets::Current().ReadScene(name);
            _names[ReferenceKind::Scene].insert(name);
            WalkDocument(file, platform::ContentJson::Parse(ReadText(entry.path()), file), "");
        } catch (const std::exception& error) {
            AddReadFailure(file, "Scenes/" + name, error);
        }
    }
}

// Reads the file in two ways: through RemoteConfigDocuments, to get the texts as an answer to a
// fetch gives them, and as raw entries, to apply the reference rules to each value.
void ContentCheck::ReadRemoteConfiguration() {
    const auto folder = _root / "remoteconfig";
    const auto path = folder / "default.json";
    // The remote document may be absent; that gives no finding.
    if (!std::filesystem::is_regular_file(path)) return;
    const std::string file = Relative(path);
    try {
        const platform::RuntimeConfig answer = platform::RemoteConfigDocuments(folder).Answer({});
        if (answer.config && answer.config->contains("LocX Keys")) {
            std::vector<std::string> faults;
            // The parser puts what it objects to in faults, so each faulty text gets its own
            // finding and the rows that were read still count.
            const auto rows = RemoteXSystem::ParseLocX(*answer.config, "", &faults).locXData;
            for (const auto& [key, language] : rows) _names[ReferenceKind::LocalizationKey].insert(key);
            for (const std::string& fault : faults) Add(file, "\"LocX Keys\"", fault);
            CheckTextRows(file, "\"LocX Keys\"", rows);
        }
        const Json document = platform::ContentJson::Parse(ReadText(path), file);
        const Json& entries = document.at("entries");
        for (size_t i = 0; i < entries.size(); ++i) {
            const Json& entry = entries[i];
            const std::string key = entry.value("key", "");
            const std::string schema = entry.value("schemaId", "");
            // An entry without a value gets a null, in which the walkers find nothing. The
            // conditional yields a temporary copy, and binding it to the reference keeps it alive
            // to the end of the loop body.
            const Json& value = entry.contains("value") ? entry["value"] : Json();
            const std::string prefix = Quoted(key);
            WalkOwner(key, value, file, prefix);
            // Rules may be listed under the entry's key or under its schema. When the two are
            // equal the second walk is left out, as it would record the same uses twice.
            if (schema != key) WalkOwner(schema, value, file, prefix);
            if (schema == "sellx_popup_event") WalkSellXEvent(value, file, prefix);
            // In this document the sheet is a list of rows with "Parameter" and "Value", not an
            // object with a member for each parameter, so CheckDailyCaseRewards cannot read it. A
            // finding's field reads like "Globals".Daily Case One Reward, with the quotes around
            // the sheet.
            if (key == "Globals" && value.is_array()) {
                for (const Json& row : value) {
                    if (!row.is_object()) continue;
                    const std::string name = row.value("Parameter", "");
                    if (IsDailyCaseReward(name) && row.contains("Value") && row["Value"].is_string()) {
                        CheckDailyCaseReward(file, prefix + "." + name, row["Value"]);
                    }
                }
            }
        }
    } catch (const std::exception& error) {
        // Ends the reading of this file. Names, uses and findings gathered before the failure are
        // kept.
        Add(file, "", platform::MessageOf(error));
    }
}

// The daily-case rewards among an object's members (a sheet of parameters, a source's fields).
void ContentCheck::CheckDailyCaseRewards(const std::string& file, const std::string& prefix, const Json& members) {
    if (!members.is_object()) return;
    for (const auto& [name, value] : members.items()) {
        // A reward that is not text is passed over here, since there is nothing for the parser to
        // read.
        if (IsDailyCaseReward(name) && value.is_string()) CheckDailyCaseReward(file, prefix + name, value);
    }
}

// A daily case keeps one reward record and gives the first part of its text only: a text of more
// parts shows and promises what the player never gets.
void ContentCheck::CheckDailyCaseReward(const std::string& file, const std::string& field, const std::string& text) {
    std::shared_ptr<IResourceGroup> reward;
    try {
        reward = ResourceStringParser().Parse(text);
    } catch (const std::exception& error) {
        Add(file, field, "does not read as a reward: " + platform::MessageOf(error));
        return;
    }
    // Single items and nested groups both count as parts. A null result counts as none, so an
    // absent reward gives no finding here.
    const size_t parts = reward ? reward->Items().size() + reward->ChildGroups().size() : 0;
    if (parts > 1) {
        // The wording follows the count: two parts give "the other part never reaches the player",
        // and four give "the other 3 never reach the player".
        const std::string rest =
            parts == 2 ? "the other part never reaches" : platform::Format("the other {0} never reach", parts - 1);
        Add(file, field, "a daily case gives the first part of its reward only; " + rest + " the player");
    }
}

void ContentCheck::CheckChapterBaseValues(const std::string& file, const std::string& asset) {
    auto spawn = platform::ContentAssets::Current().Load<EnemySpawnConfiguration>(asset);
    // A file of the chapter folder that gives no spawn configuration is passed over.
    if (!spawn) return;
    const BaseValuesConfiguration* base = spawn->baseValuesConfiguration.Get();
    if (!base) {
        Add(file, "baseValuesConfiguration", "none, so no enemy of the chapter has health or attack");
        // Without the table each enemy would lack both values, so the one finding about the table
        // stands for all of them.
        return;
    }
    // Every enemy the chapter spawns: its waves', its bosses' minions and what those split into.
    std::vector<std::string> enemies = EnemyTemplateRegistry::GetEnemies(*spawn);
    for (const ChapterWaveData& wave : spawn->chapterWaves) {
        for (const BossSpawnData& boss : wave.bossSpawnList) {
            for (const BossBehaviourData& step : boss.bossData.bossBehaviourStates) {
                // Boss steps in other states are ignored, even when they carry an enemy id.
                if (step.bossBehaviourState == BossBehaviourState::EnemySpawning) AddDistinct(enemies, step.enemySpawnId);
            }
        }
    }
    // The list grows while it is walked, so the loop goes by index and reads the size anew each
    // time; push_back could make an iterator invalid. If A splits into B and B into C, B is added
    // at the end and C when the loop reaches B. Leaving out ids already present also makes the
    // loop end when enemies lead back to each other.
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (auto found = _offspring.find(enemies[i]); found != _offspring.end()) {
            for (const std::string& child : found->second) AddDistinct(enemies, child);
        }
    }
    // Health and attack are looked up separately, so an enemy that lacks both gives two findings.
    for (const std::string& enemy : enemies) {
        if (!base->baseEnemyHealthValues.ContainsKey(enemy)) {
            Add(file, "baseValuesConfiguration", "no base health of the enemy " + Quoted(enemy));
        }
        if (!base->baseEnemyAttackValues.ContainsKey(enemy)) {
            Add(file, "baseValuesConfiguration", "no base attack of the enemy " + Quoted(enemy));
        }
    }
}

// A bounded map (vertically endless or contained) needs the four marks of its playable area: the
// spawn bands and the boss arena are cut to them. Read from the documents themselves, so that a
// broken reference elsewhere in them hides no chapter.
void ContentCheck::CheckChapterMapBorders() {
    const std::string file = std::string(ChapterConfigurationAsset) + ".json";
    std::vector<std::pair<std::string, std::string>> bounded;  // chapter id, background
    try {
        const Json chapters = platform::ContentJson::Parse(ReadText(_root / file), file).at("fields").at("chapters");
        const Json data = platform::ContentJson::Parse(ReadText(_root / (std::string(ChapterDataAsset) + ".json")), ChapterDataAsset)
                              .at("fields")
                              .at("_data");
        const Json& ids = chapters.at("keys");
        const Json& values = chapters.at("values");
        // The chapters' ids, their values and the chapter data are three lists matched by
        // position, so their order must agree. The loop stops at the shortest of them.
        for (size_t i = 0; i < ids.size() && i < values.size() && i < data.size(); ++i) {
            // A missing "levelType" is read as 0, the same as one written as 0.
            if (values[i].value("levelType", 0) == static_cast<int>(LevelType::Infinite)) continue;
            bounded.emplace_back(ids[i].get<std::string>(), data[i].value("quorvexBgAssetId", ""));
        }
    } catch (const std::exception&) {
        return;  // Reported with the other resources.
    }
    for (const auto& [chapter, background] : bounded) {
        // A background for which no bundle was gathered is not in the set either, so a wrong or
        // missing id ends up here as well.
        if (!_borderedBackgrounds.contains(background)) {
            Add(file, "chapters > " + chapter,
                "a bounded map on the background " + Quoted(background) + ", which has no four border marks");
        }
    }
}

// A config is checked whole under its type, while prefabs and scenes are walked node by node.
// Documents of other kinds have no roots and give nothing.
void ContentCheck::WalkDocument(const std::string& file, const Json& document, const std::string& prefix) {
    if (!document.is_object()) return;
    const std::string kind = document.value("kind", "");
    if (kind == "config") {
        if (auto fields = document.find("fields"); fields != document.end()) {
            WalkOwner(document.value("type", ""), *fields, file, prefix);
        }
        return;
    }
    // Holds pointers into the document, which the caller keeps alive for the whole call, so large
    // node trees are not copied.
    std::vector<const Json*> roots;
    if (kind == "prefab" && document.contains("root")) roots.push_back(&document["root"]);
    if (kind == "scene" && document.contains("roots") && document["roots"].is_array()) {
        for (const Json& root : document["roots"]) roots.push_back(&root);
    }
    // A template's variables serve the properties of every component below it.
    std::set<std::string> variables;
    std::vector<VariableUse> variableUses;
    // All roots are walked before a variable is checked, since a component may use one whose
    // template comes later in the walk. The roots of a scene share one set of variables.
    for (const Json* root : roots) WalkNode(file, *root, "", prefix, variables, variableUses);
    for (const auto& [field, name] : variableUses) {
        if (!variables.contains(name)) Add(file, field, "no template variable " + Quoted(name));
    }
}

void ContentCheck::WalkNode(const std::string& file, const Json& node, const std::string& parentPath,
                            const std::string& prefix, std::set<std::string>& variables,
                            std::vector<VariableUse>& variableUses) {
    if (!node.is_object()) return;
    const std::string name = node.value("name", "");
    // The path joins the names from the root down, as in "Root/Panel/Icon", so that a finding
    // leads to one place in the tree.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const Json& component : *components) {
            if (!component.is_object()) continue;
            const std::string type = component.value("type", "");
            const std::string at = prefix + "node " + Quoted(path) + " " + type;
            // The component's type is the owner that picks the rules. WalkComponent then handles
            // what depends on a property's mode.
            WalkOwner(type, component, file, at);
            WalkComponent(file, component, at, variableUses);
            if (type == "DynamicTemplate") {
                // Gathers the name of each entry of "_variables". They go into the set shared by
                // the whole walk, not one kept for this branch.
                ReferenceRules::ForEachText(
                    component, "_variables.*._name", "",
                    [&variables](const std::string&, const std::string& text) { variables.insert(text); });
            }
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const Json& child : *children) WalkNode(file, child, path, prefix, variables, variableUses);
    }
}

void ContentCheck::WalkComponent(const std::string& file, const Json& component, const std::string& at,
                                 std::vector<VariableUse>& variableUses) {
    for (const auto& [member, property] : component.items()) {
        if (!property.is_object()) continue;
        // A property set to a variable is noted with its place and not checked yet, because the
        // set of variables is still being filled. An empty name is left out.
        if (IsMode(property, "Variable", 2)) {
            const std::string name = property.value("_referencedVariable", "");
            if (!name.empty()) variableUses.emplace_back(at + "." + member, name);
        }
    }
    // A text component shows its static text through the localisation table when it says so.
    if (component.value("type", "") == "TextComponent" && component.contains("_text") &&
        component.contains("_localize")) {
        const Json& text = component["_text"];
        const Json& localize = component["_localize"];
        // Both properties must be static, and "_localize" must hold true. In another mode the
        // shown text or the choice comes from data, so the document alone does not tell which key
        // is meant.
        const bool localized = localize.is_object() && IsMode(localize, "Static", 0) && localize.contains("_value") &&
                               localize["_value"].is_boolean() && localize["_value"].get<bool>();
        if (localized && text.is_object() && IsMode(text, "Static", 0) && text.value("_value", "") != "") {
            AddUse(ReferenceKind::LocalizationKey, file, at + "._text._value", text["_value"].get<std::string>());
        }
    }
}

void ContentCheck::WalkOwner(std::string_view owner, const Json& json, const std::string& file,
                             const std::string& prefix) {
    // Goes through the whole table for each owner and may apply several rules to it. An owner
    // without a rule is passed over silently, so a new type that holds references needs its rules
    // added there.
    for (const ReferenceRule& rule : ReferenceRules::All()) {
        if (rule.owner != owner) continue;
        // A missing member is a fault in itself, so it is reported at once and needs no entry in
        // _uses.
        if (rule.role == ReferenceRule::Role::Require) {
            ReferenceRules::ForEachMissing(json, rule.path, prefix, [&](const std::string& field) {
                Add(file, field, "no " + Describe(rule.kind) + ", which its reader shows");
            });
            continue;
        }
        ReferenceRules::ForEachText(json, rule.path, prefix, [&](const std::string& field, const std::string& text) {
            // The same search serves both roles: text found under a Define rule becomes a known
            // name, and text found under any other role left here becomes a use.
            if (rule.role == ReferenceRule::Role::Define) {
                _names[rule.kind].insert(text);
            } else {
                AddUse(rule.kind, file, field, text);
            }
        });
    }
}

// Whether an attribute's value is a text key depends on the "AttributeKey" beside it, so each pair
// is looked at together.
void ContentCheck::WalkSellXEvent(const Json& event, const std::string& file, const std::string& prefix) {
    // A component attribute "LocKey" names the text the template shows.
    auto data = event.find("EventsData");
    if (data == event.end() || !data->is_array()) return;
    for (size_t i = 0; i < data->size(); ++i) {
        const Json& attributes =
            (*data)[i].contains("ComponentAttributes") ? (*data)[i]["ComponentAttributes"] : Json();
        if (!attributes.is_array()) continue;
        for (size_t j = 0; j < attributes.size(); ++j) {
            const Json& attribute = attributes[j];
            if (!attribute.is_object() || attribute.value("AttributeKey", "") != "LocKey") continue;
            const std::string key = attribute.value("AttributeValue", "");
            if (key.empty()) continue;
            // The positions go into the field, counted from 0, because attributes have no names of
            // their own. The third attribute of the first event reads
            // EventsData[0].ComponentAttributes[2].AttributeValue after the prefix.
            AddUse(ReferenceKind::LocalizationKey, file,
                   prefix + ".EventsData[" + std::to_string(i) + "].ComponentAttributes[" + std::to_string(j) +
                       "].AttributeValue",
                   key);
        }
    }
}

// The sounds the code plays by a constant name: each must be a clip of a shipped bank, as the
// names in content must. The fly-to clips it emits must each have a controller.
void ContentCheck::ReadCodeSounds() {
    // Records the names as uses with "code" for the file, so Resolve treats them like references
    // from content and the owner tells which list to look in.
    const auto use = [this](const char* owner, std::span<const char* const> names) {
        for (const char* name : names) AddUse(ReferenceKind::AudioClip, "code", owner, name);
    };
    use("AudioNames", AudioNames::PLAYED);
    use("TemplatesAudioNames", TemplatesAudioNames::PLAYED);
    use("WeaponSounds", WeaponSounds::PLAYED);
    // ToString must give the same spelling as the content uses for the clip, since Resolve
    // compares the names as text.
    for (ParticleClip clip : EMITTED) AddUse(ReferenceKind::ParticleClip, "code", "ParticleClip", ToString(clip));
}

// The outside services' settings: the runner refuses a file that does not read, so must the check.
void ContentCheck::CheckKitSettings() {
    const char* file = "Settings/kits.json";
    if (!std::filesystem::is_regular_file(_root / file)) {
        Add(file, "", "no such file, so the runner does not start");
        return;
    }
    try {
        (void)platform::KitSettings::Load(_root / file);
    } catch (const std::exception& error) {
        // The loader names the file by its whole path; the finding names it already.
        std::string message = platform::MessageOf(error);
        // The path is cut out together with its quotes, and one of the two spaces left around it
        // goes too: "file 'p' is bad" becomes "file  is bad" and then "file is bad". A message
        // without the path keeps that part of its wording.
        const std::string path = "'" + (_root / file).string() + "'";
        if (const size_t at = message.find(path); at != std::string::npos) message.replace(at, path.size(), "");
        if (const size_t at = message.find("  "); at != std::string::npos) message.erase(at, 1);
        Add(file, "", message);
    }
}

void ContentCheck::Resolve() {
    for (const Use& use : _uses) {
        const auto names = _names.find(use.kind);
        // A kind for which no name was gathered has no entry in the map. Testing for that first
        // keeps the iterator from being read at the end, and makes each use of such a kind a
        // finding.
        if (names == _names.end() || !names->second.contains(use.name)) {
            Add(use.file, use.field, "no " + Describe(use.kind) + " " + Quoted(use.name));
        }
    }
}

}  // namespace quorvex
