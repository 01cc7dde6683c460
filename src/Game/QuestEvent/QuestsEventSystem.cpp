/*
 * Runs the daily, weekly and achievement quests of one live event: picks them, tracks progress,
 * pays tokens on claim and keeps the bound screen in step. Progress, claims, tokens, chests, picks
 * and refresh stamps are kept as text in the event's state bag and parsed again on each query,
 * while the available lists and spawned rows live in memory. Initialize must come first, since
 * without an event reads give empty text and writes are dropped. It merges stored counts, turns
 * expired periods and builds the lists; SetupQuests then spawns rows from them, and CompleteQuest
 * updates bag, lists and rows together.
 */
#include "Game/QuestEvent/QuestsEventSystem.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Format.h"
#include "platform/compat/Parse.h"
#include "platform/compat/RandomFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Resource/SimpleResourceItem.h"
#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Components/PurchaseButtonComponent.h"
#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

constexpr const char* className = "QuestsEventSystem";
constexpr QuestType allTypes[] = {QuestType::Daily, QuestType::Weekly, QuestType::Achievement};
// The order must match the periods array in GenerateAvailableQuests, which pairs the two by index:
// entry 0 is daily, entry 1 is weekly.
constexpr QuestType tokenTypes[] = {QuestType::Daily, QuestType::Weekly};

const char* TypeName(QuestType questType) {
    switch (questType) {
        case QuestType::Daily: return "Daily";
        case QuestType::Weekly: return "Weekly";
        case QuestType::Achievement: return "Achievement";
    }
    return "";
}

// The pieces are views into text, so the string must outlive them; callers hold it in a named
// local for that reason. Empty pieces are kept: "a,,b" gives three, and an empty text gives one
// empty piece, which the readers then skip.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// Nothing is escaped, so a piece that contains a comma would be read back as two.
std::string Join(const std::vector<std::string>& pieces) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += ',';
        joined += pieces[i];
    }
    return joined;
}

// Any type other than Daily gets the weekly key, so callers have to keep Achievement out
// themselves.
const char* TokensKey(QuestType questType) {
    return questType == QuestType::Daily ? QuestsEventSystem::DailyQuestTokensKey : QuestsEventSystem::WeeklyQuestTokensKey;
}

const char* ChestsKey(QuestType questType) {
    return questType == QuestType::Daily ? QuestsEventSystem::ClaimedDailyChestsKey : QuestsEventSystem::ClaimedWeeklyChestsKey;
}

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647 rather than a negative count.
int32_t ToCount(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// A null configuration is replaced by an empty one, so later code can dereference it unchecked.
// The analytics, proxy and persistence services may be null and are tested before use; the time
// system and resource parser are used without a test and must be supplied.
QuestsEventSystem::QuestsEventSystem(std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                                     std::shared_ptr<const QuestEventConfiguration> questConfiguration,
                                     std::shared_ptr<ISellXProxyService> sellXProxyService,
                                     std::shared_ptr<IResourceParserSystem> resourceParserSystem,
                                     std::shared_ptr<IQuestTrackingPersistenceService> questTrackingPersistenceService,
                                     std::shared_ptr<ITimeSystem> timeSystem)
    : _gameAnalyticsSystem(std::move(gameAnalyticsSystem)),
      _questConfiguration(questConfiguration ? std::move(questConfiguration) : std::make_shared<const QuestEventConfiguration>()),
      _sellXProxyService(std::move(sellXProxyService)),
      _resourceParserSystem(std::move(resourceParserSystem)),
      _questTrackingPersistenceService(std::move(questTrackingPersistenceService)),
      _timeSystem(std::move(timeSystem)) {}

std::string QuestsEventSystem::ReadText(const char* key) const {
    return _questEvent ? _questEvent->GetStateBag().GetString(key, "") : std::string();
}

void QuestsEventSystem::WriteText(const char* key, const std::string& value) {
    if (_questEvent) _questEvent->GetStateBag().Set(key, value);
}

// Keeps the stored order, trims each id, and drops blanks and repeats: " a,b,,a" gives a, b.
std::vector<std::string> QuestsEventSystem::ReadIdList(const char* key) const {
    std::vector<std::string> ids;
    const std::string text = ReadText(key);
    for (std::string_view piece : Split(text, ',')) {
        const std::string id(platform::Parse::TrimWhite(piece));
        if (id.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
        ids.push_back(id);
    }
    return ids;
}

std::set<std::string> QuestsEventSystem::ReadCompletedQuests() const {
    const auto ids = ReadIdList(CompletedQuestsKey);
    return {ids.begin(), ids.end()};
}

// Sorts and removes duplicates before writing, so callers can append an id without checking
// whether it is already there, and the same set always yields the same text.
void QuestsEventSystem::WriteCompletedQuests(const std::vector<std::string>& ids) {
    std::vector<std::string> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    WriteText(CompletedQuestsKey, Join(sorted));
}

// Reads "id:value" pairs. A piece without exactly one colon or with an unreadable number is
// skipped, and a repeated id keeps its first position but takes the last value: "a:3,b:x,a:5"
// gives only a with 5.
QuestsEventSystem::Entries QuestsEventSystem::ReadEntries(const char* key) const {
    Entries entries;
    const std::string text = ReadText(key);
    for (std::string_view piece : Split(text, ',')) {
        const auto parts = Split(piece, ':');
        int32_t value = 0;
        if (parts.size() != 2 || !platform::Parse::TryInt32(parts[1], value)) continue;
        const std::string id(parts[0]);
        auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == id; });
        if (found == entries.end()) entries.emplace_back(id, value);
        else found->second = value;
    }
    return entries;
}

// Ids must hold neither a comma nor a colon: an extra colon makes three parts, which ReadEntries
// skips, so that entry would be lost on the next read.
void QuestsEventSystem::WriteEntries(const char* key, const Entries& entries) {
    std::vector<std::string> pieces;
    pieces.reserve(entries.size());
    for (const auto& [id, value] : entries) pieces.push_back(id + ":" + std::to_string(value));
    WriteText(key, Join(pieces));
}

std::set<int32_t> QuestsEventSystem::ReadChests(QuestType questType) const {
    std::set<int32_t> chests;
    const std::string text = ReadText(ChestsKey(questType));
    for (std::string_view piece : Split(text, ',')) {
        int32_t chest = 0;
        if (platform::Parse::TryInt32(piece, chest)) chests.insert(chest);
    }
    return chests;
}

// Returns 0 both for a missing stamp and for one that does not parse; CheckQuestRefreshes takes 0
// to mean that no period has started yet.
int64_t QuestsEventSystem::ReadStamp(const char* key) const {
    const std::string text = ReadText(key);
    platform::DateTime stamp;
    if (text.empty() || !platform::DateTimeFormat::TryParse(text, stamp)) return 0;
    return stamp.ToUnixMilliseconds();
}

void QuestsEventSystem::WriteStamp(const char* key, const platform::DateTime& now) {
    WriteText(key, platform::DateTimeFormat::Format(now, platform::DateTimeFormat::Stamp));
}

// A quest without an entry counts as 0. The whole list is parsed on each call.
int32_t QuestsEventSystem::GetQuestProgress(const std::string& questId) const {
    for (const auto& [id, value] : ReadEntries(QuestProgressKey)) {
        if (id == questId) return value;
    }
    return 0;
}

// Rewrites the whole list with one value changed, so an Entries copy read before this call is
// stale afterwards and must not be written back.
void QuestsEventSystem::SetQuestProgress(const std::string& questId, int32_t progress) {
    Entries entries = ReadEntries(QuestProgressKey);
    auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == questId; });
    if (found == entries.end()) entries.emplace_back(questId, progress);
    else found->second = progress;
    WriteEntries(QuestProgressKey, entries);
}

void QuestsEventSystem::Initialize(std::shared_ptr<ISellXQuestsEvent> questEvent,
                                   std::shared_ptr<const IResourceLocatorsController> resourceLocatorsController) {
    // Set before anything else, because the reads and writes below all go through this event's
    // state bag.
    _questEvent = std::move(questEvent);
    _resourceLocatorsController = std::move(resourceLocatorsController);

    if (_questTrackingPersistenceService) {
        const auto stored = _questTrackingPersistenceService->GetStoredProgress();
        const auto completed = ReadCompletedQuests();
        for (const auto& [questId, count] : stored) {
            // Counts for a quest already completed are dropped here, as the clear below removes
            // them from the store too.
            if (completed.contains(questId)) continue;
            // Adds to the progress already in the bag, in 64 bits so that the sum cannot overflow
            // before it is clamped: 7 in the bag and 5 stored give 12.
            SetQuestProgress(questId, ToCount(static_cast<int64_t>(GetQuestProgress(questId)) + count));
        }
        // Without this clear the next Initialize would add the same counts a second time.
        _questTrackingPersistenceService->ClearStoredProgress();
    }
    LoadQuestState();
    // Runs after the merge, so a day or week turn found here also wipes the counts just merged for
    // that type. Moving it above the merge would carry them into the new period.
    CheckQuestRefreshes();
    // Needed when no period turned. If one did, RefreshQuests has already picked and stored ids,
    // and this run rebuilds the same quests from them instead of drawing again.
    GenerateAvailableQuests();
    if (_sellXProxyService) {
        // The handler captures this, so Cleanup has to run before the object is destroyed. Each
        // Initialize adds one handler and each Cleanup takes one away, so calls must be paired.
        _questTokenTargets.push_back(_sellXProxyService->GetQuestTokenTarget().Add([this] { return GetQuestTokenTarget(); }));
    }
}

// Loads nothing: the state is read from the bag on demand, and this only logs how many entries it
// holds.
void QuestsEventSystem::LoadQuestState() {
    GameLogger::LogTrace(platform::Format("[{0}] Loaded quest state: {1} completed quests, {2} quests in progress", className,
                                          static_cast<int32_t>(ReadCompletedQuests().size()),
                                          static_cast<int32_t>(ReadEntries(QuestProgressKey).size())));
}

// Subtracts the weekday number, Sunday being 0, from the date: Wednesday at 15:00 goes back 3 days
// to Sunday 00:00, and a Sunday gives its own midnight.
platform::DateTime QuestsEventSystem::GetLastSundayMidnight(const platform::DateTime& value) {
    return value.Date().AddDays(-static_cast<double>(static_cast<int>(value.DayOfWeek())));
}

void QuestsEventSystem::CheckQuestRefreshes() {
    // One reading of the clock serves both periods, so a midnight passing during the call cannot
    // make them disagree.
    const platform::DateTime now = _timeSystem->GetTimeNow();
    const int64_t nowMs = now.ToUnixMilliseconds();

    const int64_t daily = ReadStamp(LastDailyRefreshKey);
    // With no stamp the period merely starts now; nothing is wiped, so progress already in the bag
    // survives.
    if (daily == 0) {
        WriteStamp(LastDailyRefreshKey, now);
    } else {
        // Compares calendar days, not elapsed time: a stamp of Monday 23:59 has turned by Tuesday
        // 00:01. Several missed days cause a single refresh, and a clock set back causes none.
        const bool turned = _debugFastRefresh ? nowMs - daily >= FastRefreshMilliseconds
                                              : now.Date() > platform::DateTime::FromUnixMilliseconds(daily).Date();
        if (turned) {
            RefreshQuests(QuestType::Daily);
            // Written once RefreshQuests has returned, so the refresh callback it invokes still
            // finds the old stamp.
            WriteStamp(LastDailyRefreshKey, now);
        }
    }

    const int64_t weekly = ReadStamp(LastWeeklyRefreshKey);
    if (weekly == 0) {
        WriteStamp(LastWeeklyRefreshKey, now);
    } else {
        // The week turns when the two dates fall after different Sundays: a stamp from Saturday
        // 23:59 has turned by Sunday 00:01, while Monday to Saturday of the same week has not.
        const bool turned = _debugFastRefresh
                                ? nowMs - weekly >= FastRefreshMilliseconds
                                : GetLastSundayMidnight(now) > GetLastSundayMidnight(platform::DateTime::FromUnixMilliseconds(weekly));
        if (turned) {
            RefreshQuests(QuestType::Weekly);
            WriteStamp(LastWeeklyRefreshKey, now);
        }
    }
}

// Starts a new period for a type. Completed ids, progress and the stored pick must be cleared
// before GenerateAvailableQuests, which otherwise would leave out completed quests or reuse the
// old pick. Only Daily and Weekly make sense here, since any other type falls into the weekly
// branch.
void QuestsEventSystem::RefreshQuests(QuestType questType) {
    GameLogger::LogTrace(platform::Format("[{0}] Refreshing {1} quests", className, TypeName(questType)));
    RemoveCompletedQuestsByType(questType);
    RemoveQuestProgressByType(questType);
    ClearClaimedChests(questType);
    if (questType == QuestType::Daily) {
        WriteText(DailyQuestIdsKey, "");
        WriteText(DailyQuestTokensKey, "0");
    } else {
        WriteText(WeeklyQuestIdsKey, "");
        WriteText(WeeklyQuestTokensKey, "0");
    }
    // Removes the rows of all types, not just the refreshed one; SetupQuests below spawns them
    // again if a screen is bound.
    ClearAllQuests();
    GenerateAvailableQuests();
    if (QuestInfoComponent* questInfo = BoundQuestInfo()) {
        SetupQuests(questInfo);
        UpdateComponents();
    }
    UpdateRedPipIndicators();
    if (_onQuestsRefreshed) _onQuestsRefreshed();
}

void QuestsEventSystem::RemoveCompletedQuestsByType(QuestType questType) {
    std::vector<std::string> kept;
    for (const std::string& id : ReadIdList(CompletedQuestsKey)) {
        const auto definition = GetQuestDefinition(id);
        // Ids that are no longer configured have no known type and are kept, whichever period
        // turns.
        if (!definition || definition->questType != questType) kept.push_back(id);
    }
    WriteCompletedQuests(kept);
}

void QuestsEventSystem::RemoveQuestProgressByType(QuestType questType) {
    Entries kept;
    for (auto& entry : ReadEntries(QuestProgressKey)) {
        const auto definition = GetQuestDefinition(entry.first);
        if (!definition || definition->questType != questType) kept.push_back(std::move(entry));
    }
    WriteEntries(QuestProgressKey, kept);
}

void QuestsEventSystem::ClearClaimedChests(QuestType questType) { WriteText(ChestsKey(questType), ""); }

// Follows the order of ids and returns copies. Completed quests and ids that left the
// configuration are skipped without a replacement, so the selection can be shorter than ids.
std::vector<QuestDefinition> QuestsEventSystem::SelectionFromIds(const std::vector<std::string>& ids,
                                                                 const std::vector<QuestDefinition>& configured,
                                                                 const std::set<std::string>& completed) const {
    std::vector<QuestDefinition> selection;
    for (const std::string& id : ids) {
        if (completed.contains(id)) continue;
        auto found = std::find_if(configured.begin(), configured.end(), [&](const QuestDefinition& quest) { return quest.id == id; });
        if (found != configured.end()) selection.push_back(*found);
    }
    return selection;
}

// Rebuilds the available lists from the bag and the configuration. It can be called repeatedly: a
// pick is drawn once per period and then restored from its stored ids.
void QuestsEventSystem::GenerateAvailableQuests() {
    if (!_availableQuests) {
        _availableQuests.emplace();
        for (QuestType type : allTypes) _availableQuests->try_emplace(type);
    } else {
        // Empties the lists but keeps the three keys, so lookups by type still succeed.
        for (auto& [type, list] : *_availableQuests) list.clear();
    }
    const auto completed = ReadCompletedQuests();
    const std::pair<const char*, const std::vector<QuestDefinition>*> periods[] = {
        {DailyQuestIdsKey, &_questConfiguration->dailyQuests}, {WeeklyQuestIdsKey, &_questConfiguration->weeklyQuests}};
    for (size_t i = 0; i < std::size(periods); ++i) {
        const auto& [key, configured] = periods[i];
        auto& list = (*_availableQuests)[tokenTypes[i]];
        const auto storedIds = ReadIdList(key);
        // Tests the stored ids, not the resulting selection. When all picked quests are claimed
        // the ids are still there, so the list stays empty until a refresh blanks them, rather
        // than being filled with new quests.
        if (!storedIds.empty()) {
            list = SelectionFromIds(storedIds, *configured, completed);
            continue;
        }
        std::vector<QuestDefinition> candidates;
        for (const QuestDefinition& quest : *configured) {
            if (!completed.contains(quest.id)) candidates.push_back(quest);
        }
        list = GetRandomQuests(candidates);
        std::vector<std::string> ids;
        for (const QuestDefinition& quest : list) ids.push_back(quest.id);
        // Stores the pick so that the next call, even in a later session, takes the branch above
        // instead of drawing again.
        WriteText(key, Join(ids));
    }
    (*_availableQuests)[QuestType::Achievement] = GenerateProgressiveAchievements();
}

std::vector<QuestDefinition> QuestsEventSystem::GetRandomQuests(const std::vector<QuestDefinition>& candidates) const {
    auto random = platform::RandomFactory::NewDefault();
    // One daily candidate selects the daily counts for the whole call, so candidates must be of a
    // single type. An empty list falls to the weekly counts, which does no harm as there is
    // nothing to take.
    const bool daily = std::any_of(candidates.begin(), candidates.end(), [](const QuestDefinition& q) { return q.questType == QuestType::Daily; });
    const int32_t easyCount = daily ? _questConfiguration->easyDailyQuestsCount : _questConfiguration->easyWeeklyQuestsCount;
    const int32_t hardCount = daily ? _questConfiguration->hardDailyQuestsCount : _questConfiguration->hardWeeklyQuestsCount;

    std::vector<QuestDefinition> chosen;
    for (const auto& [difficulty, count] : {std::pair{QuestDifficulty::Easy, easyCount}, std::pair{QuestDifficulty::Hard, hardCount}}) {
        std::vector<std::pair<int32_t, const QuestDefinition*>> keyed;
        for (const QuestDefinition& quest : candidates) {
            // Gives each quest a random key and sorts by it, which shuffles them. The pointers
            // refer into candidates, which stays unchanged throughout.
            if (quest.questDifficulty == difficulty) keyed.emplace_back(random.Next(), &quest);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a
        // huge number. With 5 easy quests and a count of 3, three are taken; with only 2, both
        // are, and the other difficulty does not make up the gap.
        const size_t taken = std::min(keyed.size(), static_cast<size_t>(std::max(count, 0)));
        for (size_t i = 0; i < taken; ++i) chosen.push_back(*keyed[i].second);
    }
    return chosen;
}

std::vector<QuestDefinition> QuestsEventSystem::GenerateProgressiveAchievements() const {
    const Entries tiers = ReadEntries(AchievementTiersKey);
    std::vector<QuestDefinition> achievements;
    for (const QuestDefinition& achievement : _questConfiguration->achievements) {
        auto found = std::find_if(tiers.begin(), tiers.end(), [&](const auto& entry) { return entry.first == achievement.id; });
        // An achievement without an entry has had no tier claimed and starts at tier 0.
        const int32_t tier = found == tiers.end() ? 0 : found->second;
        const AchievementProgression& progression = achievement.achievementProgression;
        // Listed only while its current tier asks for less than the full target: with a target of
        // 100, a tier asking 50 is listed with 50 points, and one asking 100 is left out.
        if (progression.GetValueForLevel(tier) < progression.targetValue) achievements.push_back(CreateQuestDefinitionForTier(achievement, tier));
    }
    return achievements;
}

// Returns a copy whose pointsNeeded is that of the tier. GetQuestDefinition gives the configured
// value instead, so progress on an achievement has to be compared with the entry in
// _availableQuests.
QuestDefinition QuestsEventSystem::CreateQuestDefinitionForTier(const QuestDefinition& base, int32_t tier) {
    QuestDefinition tierDefinition = base;
    tierDefinition.pointsNeeded = base.achievementProgression.GetValueForLevel(tier);
    return tierDefinition;
}

// The completed set is passed in so that a caller looping over quests parses it once. A quest
// needing 0 points is claimable at once.
bool QuestsEventSystem::IsClaimable(const QuestDefinition& quest, const std::set<std::string>& completed) const {
    return GetQuestProgress(quest.id) >= quest.pointsNeeded && !completed.contains(quest.id);
}

bool QuestsEventSystem::HasClaimableQuests(QuestType questType) {
    if (!_availableQuests) return false;
    auto list = _availableQuests->find(questType);
    if (list == _availableQuests->end()) return false;
    const auto completed = ReadCompletedQuests();
    return std::any_of(list->second.begin(), list->second.end(), [&](const QuestDefinition& q) { return IsClaimable(q, completed); });
}

// Has to be called before ClaimAllQuestsOfType, since claimed quests leave the list. A claimable
// quest with an empty reward text is not represented, so the result can be shorter than the number
// of claims.
std::vector<std::string> QuestsEventSystem::GetAllClaimableRewards(QuestType questType) {
    std::vector<std::string> rewards;
    if (!_availableQuests) return rewards;
    auto list = _availableQuests->find(questType);
    if (list == _availableQuests->end()) return rewards;
    const auto completed = ReadCompletedQuests();
    for (const QuestDefinition& quest : list->second) {
        if (IsClaimable(quest, completed) && !quest.rewardResourceString.empty()) rewards.push_back(quest.rewardResourceString);
    }
    return rewards;
}

void QuestsEventSystem::ClaimAllQuestsOfType(QuestType questType, platform::CancellationToken cancellationToken) {
    if (!_availableQuests) return;
    auto list = _availableQuests->find(questType);
    if (list == _availableQuests->end()) return;
    // Taken before the first claim, whose removals change the list.
    std::vector<std::string> ids;
    const auto completed = ReadCompletedQuests();
    for (const QuestDefinition& quest : list->second) {
        if (IsClaimable(quest, completed)) ids.push_back(quest.id);
    }
    // The token is only passed on to the progress bar animation; cancelling it does not stop the
    // remaining claims.
    for (const std::string& id : ids) CompleteQuest(id, cancellationToken);
}

// Applies a claim without testing it, so callers must check IsClaimable first, as
// ClaimAllQuestsOfType does. Unknown ids are ignored. The bag and lists are updated before the
// texts and pips, which are computed from them.
void QuestsEventSystem::CompleteQuest(const std::string& questId, platform::CancellationToken cancellationToken) {
    const auto definition = GetQuestDefinition(questId);
    if (!definition) return;
    SetQuestClaimed(questId);
    if (definition->questType == QuestType::Achievement) {
        AdvanceAchievementTier(*definition);
    } else {
        auto completed = ReadIdList(CompletedQuestsKey);
        completed.push_back(questId);
        WriteCompletedQuests(completed);
    }
    // For an achievement with a live row, RefreshAchievementProgression below puts the next tier
    // back, at the end of the list because the old entry is gone by then.
    RemoveQuestFromAvailable(*definition);

    if (definition->questType != QuestType::Achievement) {
        const QuestType type = definition->questType;
        // The row's entry stays in _questComponents until ClearAllQuests, so code walking that map
        // must expect a null reference.
        if (QuestComponent* row = LiveRow(questId)) platform::Object::Destroy(row->gameObject());
        // Read before and after the tokens are added to give the animation its two ends: 40 tokens
        // and a reward of 10 run the bar from 40 to 50.
        const int64_t oldTokens = GetQuestTokensByType(type);
        const int64_t amount = GetTokenAmountFromReward(definition->rewardResourceString);
        AddQuestTokens(type, amount);
        UpdateQuestTokensText(type);
        const int64_t newTokens = GetQuestTokensByType(type);
        if (QuestInfoComponent* questInfo = BoundQuestInfo()) {
            questInfo->AnimateProgressBarValue(type, ToCount(oldTokens), ToCount(newTokens), ChestClaimedPredicate(), cancellationToken);
        }
    } else {
        RefreshAchievementProgression(questId, LiveRow(questId));
    }
    UpdateFinishedTextComponents();
    UpdateRedPipIndicators();

    AnyMap properties;
    properties["quest_id"] = questId;
    properties["quest_type"] = std::string(TypeName(definition->questType));
    if (_gameAnalyticsSystem) _gameAnalyticsSystem->Report("quest_completed", properties);
}

void QuestsEventSystem::AdvanceAchievementTier(const QuestDefinition& achievement) {
    Entries tiers = ReadEntries(AchievementTiersKey);
    auto found = std::find_if(tiers.begin(), tiers.end(), [&](const auto& entry) { return entry.first == achievement.id; });
    const int32_t tier = found == tiers.end() ? 0 : found->second;
    // A tier that already asks the full target is the last one: the achievement is done for good.
    const AchievementProgression& progression = achievement.achievementProgression;
    if (progression.GetValueForLevel(tier) >= progression.targetValue) {
        auto completed = ReadIdList(CompletedQuestsKey);
        completed.push_back(achievement.id);
        WriteCompletedQuests(completed);
    }
    // Stops at the largest value, as adding 1 to it would overflow.
    const int32_t next = tier == std::numeric_limits<int32_t>::max() ? tier : tier + 1;
    if (found == tiers.end()) tiers.emplace_back(achievement.id, next);
    else found->second = next;
    WriteEntries(AchievementTiersKey, tiers);
}

// Expects AdvanceAchievementTier to have stored the new tier already. Moves the list entry and the
// row on to that tier, or removes both when it asks the full target. Without a live row it does
// nothing.
void QuestsEventSystem::RefreshAchievementProgression(const std::string& achievementId, QuestComponent* row) {
    if (achievementId.empty() || !row || !_availableQuests) return;
    const auto definition = GetQuestDefinition(achievementId);
    if (!definition) return;
    int32_t tier = 0;
    for (const auto& [id, value] : ReadEntries(AchievementTiersKey)) {
        if (id == achievementId) tier = value;
    }
    auto& list = (*_availableQuests)[QuestType::Achievement];
    const AchievementProgression& progression = definition->achievementProgression;
    if (progression.GetValueForLevel(tier) < progression.targetValue) {
        const QuestDefinition next = CreateQuestDefinitionForTier(*definition, tier);
        auto found = std::find_if(list.begin(), list.end(), [&](const QuestDefinition& q) { return q.id == achievementId; });
        if (found != list.end()) *found = next;
        else list.push_back(next);
        // Each tier starts from 0: 25 points on a tier that needed 10 leave nothing over for the
        // next.
        SetQuestProgress(achievementId, 0);
        row->InitializeQuest(next, 0);
        row->SetClaimed(false);
        row->Resolve();
        return;
    }
    std::erase_if(list, [&](const QuestDefinition& q) { return q.id == achievementId; });
    _questComponents.erase(achievementId);
    platform::Object::Destroy(row->gameObject());
}

void QuestsEventSystem::RemoveQuestFromAvailable(const QuestDefinition& quest) {
    if (!_availableQuests) return;
    auto list = _availableQuests->find(quest.questType);
    if (list == _availableQuests->end()) return;
    auto found = std::find_if(list->second.begin(), list->second.end(), [&](const QuestDefinition& q) { return q.id == quest.id; });
    if (found != list->second.end()) list->second.erase(found);
}

// Changes only how the row looks; the lasting record of the claim is written by CompleteQuest.
void QuestsEventSystem::SetQuestClaimed(const std::string& questId) {
    if (QuestComponent* row = LiveRow(questId)) row->SetClaimed(true);
}

// Returns the amount of the first quest token item in the reward. An empty text, one that does not
// parse, or a reward without such an item counts as 1 token.
int64_t QuestsEventSystem::GetTokenAmountFromReward(const std::string& rewardResourceString) {
    if (rewardResourceString.empty()) return 1;
    const auto group = _resourceParserSystem->Parse(rewardResourceString);
    if (!group) return 1;
    for (const auto& item : group->Items()) {
        if (dynamic_cast<const SimpleResourceItem*>(item.get()) && item->GetResourceType() == ResourceType::QuestToken)
            return item->Amount();
    }
    return 1;
}

// Not for Achievement: its token count reads as 0 while its key is the weekly one, so the weekly
// counter would be overwritten.
void QuestsEventSystem::AddQuestTokens(QuestType questType, int64_t amount) {
    // The counter is read back as a 32-bit number: a sum beyond that would read as 0.
    WriteText(TokensKey(questType), std::to_string(ToCount(GetQuestTokensByType(questType) + amount)));
}

int64_t QuestsEventSystem::GetQuestTokensByType(QuestType questType) {
    if (questType == QuestType::Achievement) return 0;
    int32_t tokens = 0;
    if (!platform::Parse::TryInt32(ReadText(TokensKey(questType)), tokens)) return 0;
    return tokens;
}

// Claimed quests are taken off the list, so an empty list means finished, as it does for a type
// with nothing to offer. Before the lists are first built the answer is false.
bool QuestsEventSystem::AreAllAvailableQuestsCompleted(QuestType questType) {
    if (!_availableQuests) return false;
    auto list = _availableQuests->find(questType);
    if (list == _availableQuests->end()) return false;
    if (list->second.empty()) return true;
    const auto completed = ReadCompletedQuests();
    return std::all_of(list->second.begin(), list->second.end(), [&](const QuestDefinition& q) { return completed.contains(q.id); });
}

// Gives null both for a quest without a row and for a reference whose object is no longer there,
// so callers need a single test.
QuestComponent* QuestsEventSystem::LiveRow(const std::string& questId) const {
    auto found = _questComponents.find(questId);
    return found == _questComponents.end() ? nullptr : found->second.Get();
}

void QuestsEventSystem::SetupQuests(QuestInfoComponent* questInfo) {
    // Stored even when null, which unbinds the screen; rows already spawned are then left alone.
    _questInfo = questInfo;
    if (!questInfo) return;
    std::pair<QuestComponent*, platform::GameObject*> spawnInfo[3];
    // Slots are indexed by the enum's value here and in the loop below, so the three quest types
    // must have the values 0 to 2.
    for (QuestType type : allTypes) spawnInfo[static_cast<int>(type)] = questInfo->GetSpawnInfoByQuestType(type);
    ClearAllQuests();
    if (_availableQuests) {
        for (const auto& [type, list] : *_availableQuests) {
            const auto& [rowTemplate, parent] = spawnInfo[static_cast<int>(type)];
            for (const QuestDefinition& quest : list) CreateQuestComponent(quest, rowTemplate, parent);
        }
    }
    UpdateFinishedTextComponents();
}

void QuestsEventSystem::CreateQuestComponent(const QuestDefinition& quest, QuestComponent* rowTemplate, platform::GameObject* spawnParent) {
    if (!rowTemplate || !spawnParent) return;
    platform::GameObject* copy = platform::Instantiate(rowTemplate->gameObject(), spawnParent->transform());
    auto* row = copy->GetComponent<QuestComponent>();
    if (!row) return;
    row->InitializeQuest(quest, GetQuestProgress(quest.id));
    _questComponents[quest.id] = platform::ObjectRef<QuestComponent>(row);
}

// Removes only the spawned rows; the available quests and the bag are untouched. SetupQuests adds
// new rows under the same parents straight afterwards, hence DestroyNow rather than Destroy.
void QuestsEventSystem::ClearAllQuests() {
    for (auto& [id, row] : _questComponents) {
        if (QuestComponent* live = row.Get()) platform::Object::DestroyNow(live->gameObject());
    }
    _questComponents.clear();
}

QuestComponent* QuestsEventSystem::GetQuestFromComponent(DynamicComponent* clickedComponent) {
    if (!clickedComponent) return nullptr;
    const bool isClaim = dynamic_cast<PurchaseButtonComponent*>(clickedComponent) != nullptr;
    // The claim test comes first and excludes this one, so a purchase button that is also a
    // ButtonComponent is never taken for a go-now button.
    const bool isGoNow = !isClaim && dynamic_cast<ButtonComponent*>(clickedComponent) != nullptr;
    if (!isClaim && !isGoNow) return nullptr;
    for (const auto& [id, reference] : _questComponents) {
        QuestComponent* row = reference.Get();
        if (!row) continue;
        if (isClaim && row->claimButton() == clickedComponent) return row;
        if (isGoNow && row->goNowButton() == clickedComponent) return row;
    }
    return nullptr;
}

// Searches daily, weekly, then achievements and returns a copy of the first match, so an id must
// be unique across all three lists.
std::optional<QuestDefinition> QuestsEventSystem::GetQuestDefinition(const std::string& questId) {
    for (const auto* list : {&_questConfiguration->dailyQuests, &_questConfiguration->weeklyQuests, &_questConfiguration->achievements}) {
        auto found = std::find_if(list->begin(), list->end(), [&](const QuestDefinition& q) { return q.id == questId; });
        if (found != list->end()) return *found;
    }
    return std::nullopt;
}

// The predicate reads the bag each time it runs, so it sees chests claimed after it was made. It
// captures this and must not be called once this object is gone.
QuestInfoComponent::IsChestClaimed QuestsEventSystem::ChestClaimedPredicate() {
    return [this](QuestType questType, int32_t chestIndex) { return IsChestClaimed(questType, chestIndex); };
}

void QuestsEventSystem::UpdateComponents() {
    // The code below dereferences BoundQuestInfo without a test and relies on this check being
    // false when no screen is bound.
    if (!CanUpdateScreen()) return;
    QuestInfoComponent* questInfo = BoundQuestInfo();
    for (QuestType type : tokenTypes) {
        const int32_t count = ToCount(GetQuestTokensByType(type));
        questInfo->SetProgressBarValue(type, count, count);
        questInfo->FastForwardClaimedChests(type, ChestClaimedPredicate());
        UpdateQuestTokensText(type);
    }
    UpdateFinishedTextComponents();
    UpdateRedPipIndicators();
}

void QuestsEventSystem::UpdateQuestTokensText(QuestType questType) {
    QuestInfoComponent* questInfo = BoundQuestInfo();
    if (!questInfo || questType == QuestType::Achievement) return;
    DynamicComponent* counter = questInfo->GetQuestTokensDC(questType);
    if (!counter) return;
    // A member with one slot per type, so the pointer handed to UpdateData still refers to a live
    // bag after this method returns.
    TemplateDataBag& bag = _questTokenBags[static_cast<int>(questType)];
    bag = {{counter->gameObject()->name + "." + TemplateConstants::COMPONENT_FIELD_TEXT_KEY, std::to_string(GetQuestTokensByType(questType))}};
    counter->UpdateData(&bag);
    counter->Resolve();
}

void QuestsEventSystem::UpdateAnimationComponents() {
    if (!CanUpdateScreen()) return;
    for (QuestType type : tokenTypes) {
        BoundQuestInfo()->UpdateChestGlowAnimations(type, ToCount(GetQuestTokensByType(type)), ChestClaimedPredicate());
    }
}

void QuestsEventSystem::UpdateFinishedTextComponents() {
    if (!CanUpdateScreen()) return;
    BoundQuestInfo()->UpdateAllFinishedTextComponents([this](QuestType type) { return AreAllAvailableQuestsCompleted(type); });
}

void QuestsEventSystem::UpdateRedPipIndicators() {
    if (!CanUpdateScreen()) return;
    for (QuestType type : allTypes) {
        ButtonComponent* tab = BoundQuestInfo()->GetNavigationButton(type);
        if (!tab) continue;
        if (HasClaimableQuests(type)) tab->EnableRedPip();
        else tab->DisableRedPip();
    }
}

bool QuestsEventSystem::IsChestClaimed(QuestType questType, int32_t chestIndex) { return ReadChests(questType).contains(chestIndex); }

// Only records the claim; neither tokens nor rewards are looked at. Claiming a chest twice changes
// nothing, as the set holds it once: claiming 1 when 3 is stored writes "1,3".
void QuestsEventSystem::ClaimChest(QuestType questType, int32_t chestIndex) {
    auto chests = ReadChests(questType);
    chests.insert(chestIndex);
    std::vector<std::string> pieces;
    for (int32_t chest : chests) pieces.push_back(std::to_string(chest));
    WriteText(ChestsKey(questType), Join(pieces));
}

// Prefers the locator on the bound screen, then the gems locator, then an empty reference. The
// proxy handler calls it afresh each time, so the target follows the screen as it is bound or
// unbound.
platform::ObjectRef<platform::Transform> QuestsEventSystem::GetQuestTokenTarget() const {
    if (QuestInfoComponent* questInfo = BoundQuestInfo()) {
        if (platform::GameObject* locator = questInfo->GetQuestTokenLocator()) return locator->transform();
    }
    if (_resourceLocatorsController) return _resourceLocatorsController->GetGemsLocator();
    return {};
}

// Undoes one Initialize by removing the handler added last. The event and the available lists are
// kept.
void QuestsEventSystem::Cleanup() {
    if (_sellXProxyService && !_questTokenTargets.empty()) {
        _sellXProxyService->GetQuestTokenTarget().Remove(_questTokenTargets.back());
        _questTokenTargets.pop_back();
    }
    ClearAllQuests();
}

// Takes effect at the next CheckQuestRefreshes, which then measures elapsed time instead of
// calendar turns; the next refresh times switch as well.
void QuestsEventSystem::SetDebugFastRefresh(bool enabled) { _debugFastRefresh = enabled; }

// Cancellation ends the wait like a normal return, so a caller looping on this must check its
// token itself.
platform::Task<> QuestsEventSystem::WaitForQuestUpdate(platform::CancellationToken cancellationToken) {
    try {
        co_await platform::Delay(QuestUpdateSeconds, platform::DelayType::Unscaled, cancellationToken);
    } catch (const platform::OperationCanceledException&) {
    }
}

platform::DateTime QuestsEventSystem::GetNextDailyRefreshTime() {
    const platform::DateTime now = _timeSystem->GetTimeNow();
    if (_debugFastRefresh) return now.AddMilliseconds(static_cast<double>(FastRefreshMilliseconds));
    // The same boundary at which CheckQuestRefreshes sees the date change.
    return now.NextMidnight();
}

platform::DateTime QuestsEventSystem::GetNextWeeklyRefreshTime() {
    const platform::DateTime now = _timeSystem->GetTimeNow();
    if (_debugFastRefresh) return now.AddMilliseconds(static_cast<double>(FastRefreshMilliseconds));
    // Matches the Sunday boundary that GetLastSundayMidnight gives the weekly check; the two must
    // change together or a countdown would end at the wrong moment.
    return now.NextSundayMidnight();
}

}  // namespace quorvex
