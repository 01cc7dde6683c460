#pragma once

#include <string>

#include "platform/core/SerializableDictionary.h"

namespace quorvex {

using ChapterHealthDictionary = platform::SerializableDictionary<std::string, float>;
using ChapterAttackDictionary = platform::SerializableDictionary<std::string, float>;

// The built-in base values of one chapter: enemy id to base health and to base attack.
struct EnemyBaseValuesChapterData {
    ChapterHealthDictionary healthValues;
    ChapterAttackDictionary attackValues;
};

}  // namespace quorvex
