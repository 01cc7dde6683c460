#pragma once

#include <cstdint>
#include <string>

#include "Data/Level/LevelType.h"
#include "platform/render/PostProcessing.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// The chapters' authored settings, keyed by chapter id: the map number, "-", and the chapter
// number within the map ("2-2").
class IChapterConfiguration {
public:
    virtual ~IChapterConfiguration() = default;
    // Three chapters per map: index 4 is "2-2".
    virtual std::string GetChapterIdFromZeroBasedIndex(int32_t index) const = 0;
    // Throws KeyNotFoundException for an id the table lacks.
    virtual platform::ObjectRef<platform::PostProcessProfile> GetPostProcessProfile(const std::string& chapterId) const = 0;
    // Throws KeyNotFoundException for an id the table lacks.
    virtual LevelType GetLevelType(const std::string& chapterId) const = 0;
};

}  // namespace quorvex
