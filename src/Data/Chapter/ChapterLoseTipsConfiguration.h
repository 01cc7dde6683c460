#pragma once

#include <string>
#include <vector>

#include "platform/assets/DataAsset.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The localisation keys of the tips shown after a level; the chapter progress shows one of them.
class ChapterLoseTipsConfiguration : public platform::DataAsset {
public:
    std::vector<std::string> chapterLoseTips;

    static void DescribeFields(platform::Fields<ChapterLoseTipsConfiguration>& fields);
};

}  // namespace quorvex
