#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quorvex {

// The kinds of names that content documents use to point at each other.
enum class ReferenceKind {
    LocalizationKey,
    Enemy,
    LevelBackground,
    HubBackground,
    SellXTemplate,
    SellXBadge,
    AudioClip,
    TooltipTemplate,
    WeaponPrefab,
    WeaponStats,
    GearAsset,
    ParticleClip,
    Scene,
    Sprite,
};

// What a missing name of the kind is called in a finding ("localisation key").
std::string Describe(ReferenceKind kind);

// A field of one document or component type that holds names: either it uses them (they must
// resolve) or it defines them (a name others may use). A required field must hold a value (an
// asset reference, not null) wherever its parent object stands.
struct ReferenceRule {
    enum class Role { Use, Define, Require };

    // A config type, a component type, a remote-configuration entry key or schema id, or a sheet of
    // the built-in DataX document.
    std::string_view owner;
    // Dot-separated members; "*" is any list item or member, a final "~" the member names of an
    // object ("chapterWaves.*.enemyGroups.*.enemyIds.keys.*").
    std::string_view path;
    ReferenceKind kind;
    Role role = Role::Use;
};

class ReferenceRules {
public:
    static const std::vector<ReferenceRule>& All();

    // Calls found(field path, text) for every non-empty text at the rule's path below the owner's
    // JSON; the field path reads "chapterWaves[0].bossSpawnList[1].bossId".
    using Found = std::function<void(const std::string& field, const std::string& text)>;
    static void ForEachText(const nlohmann::ordered_json& json, std::string_view path, const std::string& prefix,
                            const Found& found);
    // Calls missing(field path) for every object the path's parent steps reach whose last member
    // is absent or null; a last step "*" names the null items of a list.
    using Missing = std::function<void(const std::string& field)>;
    static void ForEachMissing(const nlohmann::ordered_json& json, std::string_view path, const std::string& prefix,
                               const Missing& missing);
};

}  // namespace quorvex
