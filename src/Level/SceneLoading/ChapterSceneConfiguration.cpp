/*
 * Answers scene questions from the chapter table, and builds the post-processing profiles up front
 * so that repeated lookups return the same object.
 */
#include "Level/SceneLoading/ChapterSceneConfiguration.h"

#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

ChapterSceneConfiguration::ChapterSceneConfiguration(std::shared_ptr<const ChapterConfiguration> chapters)
    : _chapters(std::move(chapters)) {
    // A null table is refused here, so the lookups need no check.
    if (!_chapters) throw platform::ArgumentNullException("chapters");
    for (const std::string& id : _chapters->chapters.Keys()) {
        auto profile = std::make_shared<platform::PostProcessProfile>();
        // Only the name is taken over. A chapter without a volume profile still gets an entry, so
        // _profiles has the same keys as the table.
        if (const platform::VolumeProfile* volume = _chapters->chapters.At(id).postProcessProfile.Get()) profile->name = volume->name;
        _profiles.emplace(id, std::move(profile));
    }
}

std::string ChapterSceneConfiguration::GetChapterIdFromZeroBasedIndex(int32_t index) const {
    return _chapters->GetChapterIdFromZeroBasedIndex(index);
}

platform::ObjectRef<platform::PostProcessProfile> ChapterSceneConfiguration::GetPostProcessProfile(const std::string& chapterId) const {
    _chapters->chapters.At(chapterId);  // the table's own lookup error for an unknown id
    return _profiles.at(chapterId);
}

LevelType ChapterSceneConfiguration::GetLevelType(const std::string& chapterId) const {
    return _chapters->chapters.At(chapterId).levelType;
}

}  // namespace quorvex
