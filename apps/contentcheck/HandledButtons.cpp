/*
 * Reads the JSON templates under a content folder, gathers the names of objects that carry a
 * button component, and reports each listed handler name that none of them bears.
 * CheckHandledButtons drives it: TemplateButtonNames walks the folder and passes each parsed
 * document to CollectButtons, which fills one set of names, and Carried then looks every table
 * entry up in that set. The set pools all templates, so a name listed for several handlers, such
 * as "CloseButton", counts as carried for all of them once a single template has it.
 */
#include "HandledButtons.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace quorvex::contentcheck {

namespace {

using Json = nlohmann::ordered_json;

// Far above any template the game ships; a larger file is not read.
constexpr std::uintmax_t kMaxTemplateBytes = 16u << 20;

// A list of names one handler acts on.
void Add(std::vector<HandledButton>& list, const char* handler, std::initializer_list<const char*> names, bool isPrefix = false) {
    // The flag holds for the whole call, so a handler with both exact names and prefixes needs two
    // calls.
    for (const char* name : names) list.push_back({handler, name, isPrefix});
}

// Names are later compared byte for byte, so an entry must be spelled as the template spells it,
// case included.
std::vector<HandledButton> MakeHubHandledButtons() {
    std::vector<HandledButton> list;
    // The hub state: its heads-up displays and the bottom bar's pages.
    Add(list, "src/Hub/State/GameStateMetagame.GeneralInput.cpp",
        {"MetaButton", "CharacterButton", "RaidsButton", "StoreButton", "EvolveButton", "CoinsButton", "GemsButton", "EnergyButton",
         "SettingsButton", "PatrolButton", "ExperienceButton"});
    // Its pages.
    Add(list, "src/Hub/State/HubMetaPage.cpp", {"MetaPlayButton", "ChaptersButton", "SecretsButton", "LeaderboardButton"});
    Add(list, "src/Hub/State/HubCharacterPage.cpp", {"GoToEquipment", "GoToMerge", "NextItemCategory", "PreviousItemCategory", "SortBy"});
    Add(list, "src/Hub/State/HubCharacterPage.cpp", {"slot"}, true);
    Add(list, "src/Hub/State/HubEvolvePage.cpp", {"EvolveBuyButton"});
    // Each prefix is looked up by itself: templates with only "SmallSkill_0" still leave
    // "BigSkill_" reported.
    Add(list, "src/Hub/State/HubEvolvePage.cpp", {"SmallSkill_", "BigSkill_"}, true);
    Add(list, "src/Hub/State/HubTrialsPage.cpp", {"UnrollButton"});
    Add(list, "src/Hub/State/HubStorePage.cpp",
        {"GOLD_ONE", "GOLD_TWO", "GOLD_THREE", "SilverCrateAdButton", "GoldenCrateAdButton", "GoldenCrateKeyButton", "SilverCrateKeyButton"});
    // The underscore keeps the two apart: "DailyCaseBuyButton_0" does not begin with "DailyCase_",
    // so each prefix needs a button of its own.
    Add(list, "src/Hub/State/HubStorePage.cpp", {"DailyCase_", "DailyCaseBuyButton_"}, true);
    // The popups the hub opens.
    Add(list, "src/Hub/Secrets/GameStateSecrets.cpp",
        {"CloseButton", "SwitchButton", "TotemsSwitchButton", "QuestionButton"});
    Add(list, "src/Hub/Energy/GameStateExtraEnergy.cpp", {"CloseButton", "BuyEnergyButton", "WatchAdButton"});
    Add(list, "src/Hub/Quit/GameStateQuit.cpp", {"CloseButton", "QuitButton"});
    Add(list, "src/Hub/Terms/GameStateTermsAndPrivacy.cpp", {"AcceptButton"});
    Add(list, "src/Hub/Chapters/GameStateChaptersMap.cpp",
        {"CloseButton", "PreviousMapButton", "NextMapButton", "NextMapButtonGreyedOut", "NoMoreChapters", "GoToChapterListButton"});
    Add(list, "src/Hub/Chapters/GameStateMapsList.cpp", {"CloseButton"});
    Add(list, "src/Hub/Patrol/GameStatePatrol.cpp", {"CloseButton", "ClaimButton", "QuickClaim_Button"});
    Add(list, "src/Hub/Patrol/GameStateQuickPatrol.cpp", {"CloseButton", "SpendEnergyButton", "WatchAdButton"});
    Add(list, "src/Hub/RateUs/GameStateRateUs.cpp", {"CloseButton", "RateUsNotNowButton"});
    Add(list, "src/Hub/RateUs/GameStateRateUs.cpp", {"Star"}, true);
    Add(list, "src/Hub/RateUs/GameStateRateUsBadReview.cpp", {"CloseButton", "ContactUsButton"});
    Add(list, "src/Hub/RateUs/GameStateRateUsGoodReview.cpp", {"CloseButton", "RateUsStoreButton"});
    Add(list, "src/Hub/LiveOps/GameStateQuests.cpp", {"DailiesButton", "WeekliesButton", "AchievmentsButton"});
    Add(list, "src/Hub/LiveOps/GameStateQuests.cpp", {"GoNow"}, true);
    Add(list, "src/Hub/Settings/GameStateSettings.cpp", {"CloseButton", "LeftLanguageButton", "RightLanguageButton"});
    Add(list, "src/Hub/Profile/GameStateProfile.cpp", {"CloseButton", "FrameSwitchButton", "IconsSwitchButton"});
    Add(list, "src/Game/Leaderboard/GameStateLeaderboard.cpp",
        {"CloseButton", "CloseButtonInfo", "GlobalSwitchButton", "LocalSwitchButton", "InfoButton", "LeaderboardRefreshButton"});
    Add(list, "src/Game/Evolve/GameStateEvolveOutOfResource.cpp", {"CloseButton", "GoToShop", "GoToTrials"});
    Add(list, "src/Game/GearMerge/GameStateGearInfo.cpp",
        {"CloseButton", "DowngradeButton", "EquipButton", "UnequipButton", "LevelUpButton", "MaxLevelButton"});
    Add(list, "src/Game/GearMerge/GameStateMergeGear.cpp",
        {"CloseButton", "ButtonComponent_Merge", "ButtonComponent_MergeAll", "ButtonComponent_BackToInventory", "MergeAllContinueButton",
         "MergeAllCancelButton", "NextItemCategory", "PreviousItemCategory", "SortBy"});
    return list;
}

// The type has only to contain "Button", with that capital, so "ButtonComponent" passes as well as
// "Button".
bool CarriesButton(const Json& node) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    return std::any_of(components->begin(), components->end(), [](const Json& component) {
        // A component that is not an object gives the same end iterator as a missing key, so the
        // one comparison below covers both.
        const auto type = component.is_object() ? component.find("type") : component.end();
        return type != component.end() && type->is_string() && type->get<std::string>().find("Button") != std::string::npos;
    });
}

// Every object of a document: a node is an object with a name and components or children.
void CollectButtons(const Json& json, std::set<std::string>& names) {
    if (json.is_array()) {
        for (const Json& item : json) CollectButtons(item, names);
        return;
    }
    if (!json.is_object()) return;
    const auto name = json.find("name");
    // The name and the component must sit on the same object; a button inside a named parent does
    // not add the parent's name.
    if (name != json.end() && name->is_string() && CarriesButton(json)) names.insert(name->get<std::string>());
    // Descends into every value, not just a list of children, so a node is found under whatever
    // key it is nested. Strings, numbers and nulls end the recursion at the check above.
    for (const auto& [key, value] : json.items()) CollectButtons(value, names);
}

bool Carried(const HandledButton& button, const std::set<std::string>& names) {
    if (!button.isPrefix) return names.count(button.name) != 0;
    // In sorted order the names that begin with the prefix start exactly at the lower bound, so
    // testing that one is enough. With "BigSkill_1", "SmallSkill_0" and "SortBy" in the set,
    // "SmallSkill_" lands on "SmallSkill_0" and matches; with that name gone it lands on "SortBy"
    // and fails.
    const auto from = names.lower_bound(button.name);
    return from != names.end() && from->rfind(button.name, 0) == 0;
}

}  // namespace

const std::vector<HandledButton>& HubHandledButtons() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers and for the header's default argument.
    static const std::vector<HandledButton> list = MakeHubHandledButtons();
    return list;
}

std::set<std::string> TemplateButtonNames(const std::filesystem::path& contentFolder, std::vector<std::string>* unread) {
    std::set<std::string> names;
    for (const char* part : {"Resources", "Bundles"}) {
        const std::filesystem::path folder = contentFolder / part;
        // The directory iterator would throw on a missing folder. If both parts are missing the
        // result is empty, and every handled name becomes a finding.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            // Forward slashes on every platform, which the fixture test below relies on.
            const std::string relative = std::filesystem::relative(entry.path(), contentFolder).generic_string();
            // The tests' own fixtures are no part of the game.
            if (relative.rfind("Resources/Fixtures/", 0) == 0) continue;
            // A bundle is a JSON file without an extension; a resource is a ".json" file.
            const std::string extension = entry.path().extension().string();
            // True means skip: "Resources/a.json" and "Bundles/menu" are read, "Resources/a.png"
            // and "Bundles/menu.json" are not. The std::string makes this compare text, not
            // pointers.
            if (std::string(part) == "Resources" ? extension != ".json" : !extension.empty()) continue;
            // Checked before the file is opened; one of exactly 16,777,216 bytes is still read.
            if (entry.file_size() > kMaxTemplateBytes) {
                if (unread) unread->push_back(relative);
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            // A document that does not read is the other rules' finding.
            const Json document = Json::parse(text.str(), nullptr, false);
            // With exceptions turned off, a failed parse, an empty file included, yields a
            // discarded value, so one bad document adds no names and the walk goes on.
            if (!document.is_discarded()) CollectButtons(document, names);
        }
    }
    return names;
}

std::vector<ContentFinding> CheckHandledButtons(const std::filesystem::path& contentFolder, const std::vector<HandledButton>& handled) {
    std::vector<std::string> unread;
    const std::set<std::string> names = TemplateButtonNames(contentFolder, &unread);
    // Directory order is unspecified; the set puts the findings in a fixed order and merges equal
    // ones.
    std::set<ContentFinding> findings;
    // Names found only in such a file are also reported below as carried by no template, and this
    // finding tells the reader why.
    for (const std::string& file : unread) findings.insert({file, "", "larger than 16 MB: its buttons are not read"});
    for (const HandledButton& button : handled) {
        if (Carried(button, names)) continue;
        // "code" stands where other findings name a content file. The prefix "GoNow" would read
        // "buttons named GoNow... are handled, but no template carries one".
        findings.insert({"code", button.handler,
                         std::string(button.isPrefix ? "buttons named " + button.name + "... are" : "button " + button.name + " is") +
                             " handled, but no template carries one"});
    }
    return {findings.begin(), findings.end()};
}

}  // namespace quorvex::contentcheck
