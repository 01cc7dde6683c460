/*
 * Converts between chapter ids, zero-based indices and one-based numbers, and looks chapters up in
 * the table. Conversions from an id go through ParseChapterId, which turns malformed text into
 * 1-1. Lookups by id only normalize the text, so an id that converts to the first chapter can
 * still fail to be found. No conversion consults the table.
 */
#include "Data/Chapter/ChapterConfiguration.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/scene/Fields.h"

namespace quorvex {

namespace {

// Lists the six white-space characters of the C locale, which keeps the result independent of the
// current locale, unlike std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Narrows the view and copies nothing, so the result is valid only as long as the caller's text.
// Text of white space alone ends up empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Succeeds only if the whole text is one decimal int32, white space around it aside: " 7 " gives
// 7, while "3x", empty text and an overflowing number give nullopt.
std::optional<int32_t> ParseInt32(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so a plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "3x" from_chars reports success and stops at the x; comparing the end pointer is what
    // rejects such a tail.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string MakeChapterId(int32_t map, int32_t chapter) { return std::to_string(map) + "-" + std::to_string(chapter); }

}  // namespace

void level::ChapterData::DescribeFields(platform::Fields<level::ChapterData>& fields) {
    fields.Add("levelType", &level::ChapterData::levelType)
        .Add("elementType", &level::ChapterData::elementType)
        .Add("chapterListPrefabSprite", &level::ChapterData::chapterListPrefabSprite)
        .Add("trialListPrefabSprite", &level::ChapterData::trialListPrefabSprite)
        .Add("postProcessProfile", &level::ChapterData::postProcessProfile)
        .Add("enemySpawnConfiguration", &level::ChapterData::enemySpawnConfiguration)
        .Add("patrolConfiguration", &level::ChapterData::patrolConfiguration)
        .Add("chapterValueMultiplierConfiguration", &level::ChapterData::chapterValueMultiplierConfiguration)
        .Add("chapterPickupDropChestConfiguration", &level::ChapterData::chapterPickupDropChestConfiguration)
        .Add("levelRewardConfiguration", &level::ChapterData::levelRewardConfiguration)
        .Add("cameraDefaultZoom", &level::ChapterData::cameraDefaultZoom)
        .Add("minimumDistanceToFollowPlayerX", &level::ChapterData::minimumDistanceToFollowPlayerX)
        .Add("minimumDistanceToFollowPlayerY", &level::ChapterData::minimumDistanceToFollowPlayerY);
}

// Index 4 gives map 4 / 3 + 1 = 2 and chapter 4 % 3 + 1 = 2, so "2-2". The index must be 0 or
// more, as a negative remainder would put the chapter below 1.
std::string ChapterConfiguration::GetChapterIdFromZeroBasedIndex(int32_t chapterIndex) const {
    return MakeChapterId(chapterIndex / 3 + 1, chapterIndex % 3 + 1);
}

// Reverses the conversion above for chapters 1 to 3: "2-3" gives (2 - 1) * 3 + 2 = 5. Malformed
// text gives 0, the same as "1-1".
int32_t ChapterConfiguration::GetZeroBasedIndexFromChapterId(const std::string& chapterId) const {
    const auto [map, chapter] = ParseChapterId(chapterId);
    return (map - 1) * 3 + (chapter - 1);
}

// One more than the zero-based index: "2-3" gives 6, and malformed text gives 1.
int32_t ChapterConfiguration::GetOneBasedNumberFromChapterId(const std::string& chapterId) const {
    const auto [map, chapter] = ParseChapterId(chapterId);
    return (map - 1) * 3 + chapter;
}

std::string ChapterConfiguration::GetChapterIdFromOneBasedNumber(int32_t chapterNumberOneBased) const {
    return GetChapterIdFromZeroBasedIndex(chapterNumberOneBased - 1);
}

bool ChapterConfiguration::TryGetChapterById(const std::string& chapterId, level::ChapterData& data) const {
    if (chapters.TryGetValue(NormalizeChapterId(chapterId), data)) return true;
    // Clears whatever the caller's record held before, so a miss can't leave an earlier chapter's
    // settings in it.
    data = level::ChapterData();
    return false;
}

bool ChapterConfiguration::TryGetChapterByZeroBasedIndex(int32_t chapterIndex, level::ChapterData& data) const {
    if (chapters.TryGetValue(GetChapterIdFromZeroBasedIndex(chapterIndex), data)) return true;
    data = level::ChapterData();
    return false;
}

// Returns the map's chapters in order but skips those absent from the table, so the list has 0 to
// 3 entries and a position in it need not match the chapter number.
std::vector<level::ChapterData> ChapterConfiguration::GetMapChaptersOneBased(int32_t mapNumber) const {
    std::vector<level::ChapterData> list;
    for (int32_t chapter = 1; chapter <= 3; ++chapter) {
        level::ChapterData data;
        if (TryGetChapterById(MakeChapterId(mapNumber, chapter), data)) list.push_back(std::move(data));
    }
    return list;
}

// Builds the ids without looking at the table, so three come back even for a map that has no
// chapters.
std::vector<std::string> ChapterConfiguration::GetMapChapterIdsOneBased(int32_t mapNumber) const {
    return {MakeChapterId(mapNumber, 1), MakeChapterId(mapNumber, 2), MakeChapterId(mapNumber, 3)};
}

std::pair<int32_t, int32_t> ChapterConfiguration::ParseChapterId(const std::string& chapterId) {
    const std::string normalized = NormalizeChapterId(chapterId);
    const std::string_view text(normalized);
    const size_t dash = text.find('-');
    // The second search demands exactly one dash, which also rules out negative parts: "1--2"
    // gives (1, 1).
    if (dash == std::string_view::npos || text.find('-', dash + 1) != std::string_view::npos) return {1, 1};
    const auto map = ParseInt32(text.substr(0, dash));
    const auto chapter = ParseInt32(text.substr(dash + 1));
    if (!map || !chapter) return {1, 1};
    return {*map, *chapter};
}

std::string ChapterConfiguration::NormalizeChapterId(const std::string& chapterId) {
    // Tested before trimming, so blanks alone become empty text instead; ParseChapterId still
    // yields (1, 1) for that, as it finds no dash.
    if (chapterId.empty()) return MakeChapterId(1, 1);
    return std::string(Trim(chapterId));
}

void ChapterConfiguration::DescribeFields(platform::Fields<ChapterConfiguration>& fields) {
    fields.Add("chapters", &ChapterConfiguration::chapters);
}

PLATFORM_REGISTER_TYPE(ChapterConfiguration)

}  // namespace quorvex
