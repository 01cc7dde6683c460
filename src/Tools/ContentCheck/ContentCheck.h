#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Language.h"
#include "Tools/ContentCheck/ContentFinding.h"
#include "Tools/ContentCheck/ReferenceRules.h"

namespace quorvex {

// Reads a whole content folder with the game's own readers and reports every document that does
// not read and every name that does not resolve: bundles and the templates inside them, enemy ids,
// chapter backgrounds, localisation keys (a text in every offered language), sound clips, sprites,
// scenes, tooltip templates, template variables and weapons; settings that do not read; and values
// kept in several copies that disagree. Test fixtures ("Resources/Fixtures", read only by tests
// that register their types) are left out.
class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path contentFolder) : _root(std::move(contentFolder)) {}

    // Every finding once, ordered by file and field. Runs its own runtime, so no other may be current.
    std::vector<ContentFinding> Run();

private:
    using Json = nlohmann::ordered_json;

    struct Use {
        ReferenceKind kind;
        std::string file;
        std::string field;
        std::string name;
    };
    // A property bound to a template variable: its field and the variable's name.
    using VariableUse = std::pair<std::string, std::string>;

    void ReadBundles();
    void ReadLocalizationTables();
    void ReadResources();
    void ReadScenes();
    void ReadRemoteConfiguration();
    void ReadCodeSounds();
    void ReadCodeTexts();
    void CheckKitSettings();
    // Every text of a localisation table's rows, in each offered language.
    void CheckTextRows(const std::string& file, const std::string& table, const std::map<std::string, Language>& rows);
    // The values kept in several copies: the enemies' base values and the global parameters.
    void CheckCopies();
    void CheckChapterBaseValues(const std::string& file, const std::string& asset);
    void CheckDailyCaseReward(const std::string& file, const std::string& field, const std::string& text);
    void CheckDailyCaseRewards(const std::string& file, const std::string& prefix, const Json& members);
    void CheckChapterMapBorders();
    void Resolve();

    void WalkDocument(const std::string& file, const Json& document, const std::string& prefix);
    void WalkNode(const std::string& file, const Json& node, const std::string& parentPath, const std::string& prefix,
                  std::set<std::string>& variables, std::vector<VariableUse>& variableUses);
    void WalkComponent(const std::string& file, const Json& component, const std::string& at,
                       std::vector<VariableUse>& variableUses);
    void WalkOwner(std::string_view owner, const Json& json, const std::string& file, const std::string& prefix);
    void WalkSellXEvent(const Json& event, const std::string& file, const std::string& prefix);

    void Add(std::string file, std::string field, std::string message);
    void AddReadFailure(std::string file, const std::string& document, const std::exception& error);
    void AddUse(ReferenceKind kind, std::string file, std::string field, std::string name);
    std::string Relative(const std::filesystem::path& path) const;

    std::filesystem::path _root;
    std::map<ReferenceKind, std::set<std::string>> _names;
    // The enemies that an enemy's template spawns of itself (a split, a half), by enemy id.
    std::map<std::string, std::vector<std::string>> _offspring;
    // Level backgrounds whose map carries its four border marks.
    std::set<std::string> _borderedBackgrounds;
    std::vector<Use> _uses;
    std::set<ContentFinding> _findings;
};

}  // namespace quorvex
