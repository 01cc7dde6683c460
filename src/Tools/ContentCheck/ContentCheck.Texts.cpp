// The localisation keys the code names, and the texts of every row in each offered language.
#include "Tools/ContentCheck/ContentCheck.h"

#include <utility>

#include "Constants/LocXKeys.h"
#include "Data/Enemies/EnemyStyle.h"
#include "Data/Enemies/EnemyType.h"
#include "Level/Enemies/EnemyIntroSystem.h"

namespace quorvex {

void ContentCheck::ReadCodeTexts() {
    for (const char* key : LocXKeys::NAMED) AddUse(ReferenceKind::LocalizationKey, "code", "LocXKeys", key);
    // The enemy intro builds its kind and style keys from the enemy's type and style.
    for (EnemyType type : {EnemyType::Basic, EnemyType::Elite, EnemyType::Boss, EnemyType::Swarm}) {
        AddUse(ReferenceKind::LocalizationKey, "code", "EnemyIntroSystem", EnemyIntroSystem::TypeKey(type));
    }
    for (EnemyStyle style : {EnemyStyle::Melee, EnemyStyle::Ranged, EnemyStyle::Hybrid}) {
        AddUse(ReferenceKind::LocalizationKey, "code", "EnemyIntroSystem", EnemyIntroSystem::StyleKey(style));
    }
}

// An empty text shows the English one instead: a player of that language meets an untranslated line.
void ContentCheck::CheckTextRows(const std::string& file, const std::string& table,
                                 const std::map<std::string, Language>& rows) {
    static constexpr std::pair<const char*, std::string Language::*> languages[] = {
        {"English", &Language::English},       {"French", &Language::French},   {"German", &Language::German},
        {"Italian", &Language::Italian},       {"Portuguese", &Language::Portuguese},
        {"Romanian", &Language::Romanian},     {"Spanish", &Language::Spanish}, {"Indonesian", &Language::Indonesian},
    };
    for (const auto& [key, texts] : rows) {
        for (const auto& [language, text] : languages) {
            if ((texts.*text).empty()) Add(file, table + " > \"" + key + "\"", std::string("no ") + language + " text");
        }
    }
}

}  // namespace quorvex
