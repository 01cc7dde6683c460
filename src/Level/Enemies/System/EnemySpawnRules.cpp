/*
 * Answers small questions about enemy spawning without touching the scene. The answers come from
 * the arguments and fixed constants; the one thing remembered between calls is whether the build
 * warning was already logged.
 */
#include "Level/Enemies/System/EnemySpawnRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "Level/Enemies/System/RangedEnemyConfiguration.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

bool EnemySpawnRules::HasTwoBehaviours(const std::string& enemyId) {
    static const char* const ids[] = {"witch",         "witchman", "slime",   "slime_elite",
                                      "tetanos",       "tetanos_elite", "twohead", "pigman_elite"};
    return std::any_of(std::begin(ids), std::end(ids), [&](const char* id) { return enemyId == id; });
}

int32_t EnemySpawnRules::SpawnCount(int32_t count, int32_t wave, bool wave3Mode, bool wave5Mode) {
    // A wave is multiplied only by its own mode: wave 3 with only wave5Mode set keeps its count.
    if ((wave == 3 && wave3Mode) || (wave == 5 && wave5Mode)) return count * FtueSpawnMultiplier;
    return count;
}

bool EnemySpawnRules::IsFtueBuffed(int32_t wave, bool wave3Mode, bool wave5Mode, const std::string& enemyId,
                                   int32_t enemyIndex) {
    // Picks the first five of each ten indexes: 0 to 4 and 10 to 14 pass, 7 does not.
    const bool inPattern = enemyIndex % 10 < 5;
    if (wave == 3 && wave3Mode) return inPattern;
    if (wave == 5 && wave5Mode) {
        const std::string pigman = "pigman";
        // Sizes are compared first because this form of std::equal takes no end for the second
        // range; it also rules out pigman_elite. The cast is needed because std::tolower is
        // undefined for negative char values other than EOF.
        const bool isPigman =
            enemyId.size() == pigman.size() && std::equal(enemyId.begin(), enemyId.end(), pigman.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            });
        return isPigman && inPattern;
    }
    return false;
}

bool EnemySpawnRules::IsStray(platform::Vector2 enemy, platform::Vector2 player) {
    // The x and y distances are added, so 3 across and 4 up count as 7, not 5.
    return std::fabs(enemy.x - player.x) + std::fabs(enemy.y - player.y) > EnemyDespawnDistance;
}

const RangedEnemyData* EnemySpawnRules::FindRangedData(const RangedEnemyConfiguration* configuration,
                                                       const std::string& enemyId) {
    if (configuration) {
        const auto& ids = configuration->enemyRangedData.Keys();
        for (size_t i = 0; i < ids.size(); ++i) {
            // Keys and values are paired by index. The pointer leads into the configuration, so it
            // must not be kept longer than that lives.
            if (ids[i] == enemyId) return &configuration->enemyRangedData.Values()[i];
        }
    }
    GameLogger::LogError("[EnemySystem] No enemyRangedData for ranged enemy ID " + enemyId);
    return nullptr;
}

bool EnemySpawnRules::ShouldUseOldBehaviour(const std::string& build) {
    int32_t number = 0;
    const char* end = build.data() + build.size();
    const auto [last, error] = std::from_chars(build.data(), end, number);
    // The whole text must be the number: 120a parses as 120 but stops before the end and is
    // refused, as is a value too large for int32_t.
    if (build.empty() || error != std::errc() || last != end) {
        if (!_warnedAboutBuild) {
            _warnedAboutBuild = true;
            GameLogger::LogWarning("[EnemySystem] Build number \"" + build +
                                   "\" is not a decimal integer; enemies take their new behaviours");
        }
        return false;
    }
    return number < NewBehavioursBuild;
}

}  // namespace quorvex
