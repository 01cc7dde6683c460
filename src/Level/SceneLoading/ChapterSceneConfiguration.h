#pragma once

#include <map>
#include <memory>
#include <string>

#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Interfaces/IChapterConfiguration.h"

namespace quorvex {

// The chapter table as the game scene and its background see it.
class ChapterSceneConfiguration final : public IChapterConfiguration {
public:
    explicit ChapterSceneConfiguration(std::shared_ptr<const ChapterConfiguration> chapters);

    std::string GetChapterIdFromZeroBasedIndex(int32_t index) const override;
    platform::ObjectRef<platform::PostProcessProfile> GetPostProcessProfile(const std::string& chapterId) const override;
    LevelType GetLevelType(const std::string& chapterId) const override;

private:
    std::shared_ptr<const ChapterConfiguration> _chapters;
    // One post-processing profile per chapter, standing for the chapter's volume profile.
    std::map<std::string, std::shared_ptr<platform::PostProcessProfile>> _profiles;
};

}  // namespace quorvex
