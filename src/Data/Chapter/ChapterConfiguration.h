#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/core/SerializableDictionary.h"
#include "platform/render/Sprite.h"
#include "platform/render/VolumeProfile.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Gear/ElementType.h"
#include "Data/Level/LevelType.h"
#include "Data/Chapter/EnemySpawnConfiguration.h"
#include "Data/Chapter/ChapterPickupDropChestConfiguration.h"
#include "Data/Chapter/ChapterValueMultiplierConfiguration.h"
#include "Data/Chapter/LevelRewardConfiguration.h"
#include "Data/Chapter/PatrolConfiguration.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

// The data tables' chapter entry is quorvex::ChapterData; the chapter settings keep the same name
// one namespace down.
namespace quorvex::level {

// One chapter's settings. A failed lookup yields the empty record.
struct ChapterData {
    LevelType levelType = LevelType::Infinite;
    ElementType elementType = ElementType::Plant;
    platform::ObjectRef<platform::Sprite> chapterListPrefabSprite;
    platform::ObjectRef<platform::Sprite> trialListPrefabSprite;
    platform::ObjectRef<platform::VolumeProfile> postProcessProfile;
    platform::ObjectRef<EnemySpawnConfiguration> enemySpawnConfiguration;
    platform::ObjectRef<PatrolConfiguration> patrolConfiguration;
    platform::ObjectRef<ChapterValueMultiplierConfiguration> chapterValueMultiplierConfiguration;
    platform::ObjectRef<ChapterPickupDropChestConfiguration> chapterPickupDropChestConfiguration;
    platform::ObjectRef<LevelRewardConfiguration> levelRewardConfiguration;
    float cameraDefaultZoom = 0;
    float minimumDistanceToFollowPlayerX = 0;
    float minimumDistanceToFollowPlayerY = 0;

    static void DescribeFields(platform::Fields<ChapterData>& fields);
};

}  // namespace quorvex::level

namespace quorvex {

// Chapter identifiers are "map-chapter", both one-based, three chapters to a map; the zero-based
// index i is map i / 3 + 1, chapter i % 3 + 1.
class ChapterConfiguration : public platform::DataAsset {
public:
    platform::SerializableDictionary<std::string, level::ChapterData> chapters;

    std::string GetChapterIdFromZeroBasedIndex(int32_t chapterIndex) const;
    int32_t GetZeroBasedIndexFromChapterId(const std::string& chapterId) const;
    int32_t GetOneBasedNumberFromChapterId(const std::string& chapterId) const;
    std::string GetChapterIdFromOneBasedNumber(int32_t chapterNumberOneBased) const;
    bool TryGetChapterById(const std::string& chapterId, level::ChapterData& data) const;
    bool TryGetChapterByZeroBasedIndex(int32_t chapterIndex, level::ChapterData& data) const;
    std::vector<level::ChapterData> GetMapChaptersOneBased(int32_t mapNumber) const;
    std::vector<std::string> GetMapChapterIdsOneBased(int32_t mapNumber) const;

    // Anything but exactly two integers joined by "-" is (1, 1).
    static std::pair<int32_t, int32_t> ParseChapterId(const std::string& chapterId);
    // Empty becomes "1-1"; anything else loses its surrounding white space.
    static std::string NormalizeChapterId(const std::string& chapterId);

    static void DescribeFields(platform::Fields<ChapterConfiguration>& fields);
};

}  // namespace quorvex
