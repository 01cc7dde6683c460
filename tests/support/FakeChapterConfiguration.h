#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Exceptions.h"
#include "platform/render/PostProcessing.h"

#include "Level/Interfaces/IChapterConfiguration.h"

namespace fakes {

// Chapters of one map kind, three to a map ("2-2" is index 4). A chapter's post-process profile is
// the one in `profiles`; one not there throws KeyNotFoundException, as the content's table does.
class ChapterConfiguration final : public quorvex::IChapterConfiguration {
public:
    quorvex::LevelType levelType = quorvex::LevelType::Infinite;
    std::map<std::string, std::shared_ptr<platform::PostProcessProfile>> profiles;

    std::string GetChapterIdFromZeroBasedIndex(int32_t index) const override {
        return std::to_string(index / 3 + 1) + "-" + std::to_string(index % 3 + 1);
    }
    platform::ObjectRef<platform::PostProcessProfile> GetPostProcessProfile(
        const std::string& chapterId) const override {
        auto it = profiles.find(chapterId);
        if (it == profiles.end())
            throw platform::KeyNotFoundException("The chapter " + chapterId + " is not in the table");
        return it->second;
    }
    quorvex::LevelType GetLevelType(const std::string&) const override { return levelType; }
};

}  // namespace fakes
