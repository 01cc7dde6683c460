/*
 * Joins the chapter-completed flag to the resources and score of the finished level.
 */
#pragma once

#include "Data/PostGameResourcesData.h"

namespace quorvex {

struct PostGameData {
    bool isChapterCompleted = false;
    PostGameResourcesData postGameResourcesData;
};

}  // namespace quorvex
