/*
 * Describes the list of tip keys to the field system and registers the asset type.
 */
#include "Data/Chapter/ChapterLoseTipsConfiguration.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void ChapterLoseTipsConfiguration::DescribeFields(platform::Fields<ChapterLoseTipsConfiguration>& fields) {
    // An empty list is not rejected here.
    fields.Add("chapterLoseTips", &ChapterLoseTipsConfiguration::chapterLoseTips);
}

PLATFORM_REGISTER_TYPE(ChapterLoseTipsConfiguration)

}  // namespace quorvex
