/*
 * Turns quest tracking messages into per-quest counters held as decimal text in the device's
 * key-value state, with the quest id as the key. A fixed table maps an event type to the quests it
 * advances and tells whether the message's amount or a plain 1 is added. Counting follows that
 * table alone, whereas reading and clearing follow the ids listed in the configuration. A quest
 * therefore needs its id in both places for its progress to be counted and reported.
 */
#include "Game/QuestEvent/QuestTrackingPersistenceService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Parse.h"
#include "platform/files/PreferenceStore.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

using HasKey = platform::IRequestHandler<DeviceHasKeyRequest, DeviceHasKeyResponse>;
using GetKey = platform::IRequestHandler<DeviceGetKeyRequest, DeviceGetKeyResponse>;
using SetKey = platform::IRequestHandler<DeviceSetKeyRequest, DeviceSetKeyResponse>;

// One row of the table: the quests an event advances and how much it adds to them.
struct TrackedEvent {
    QuestTrackingMessage::QuestEventType eventType;
    std::span<const char* const> questIds;
    // True adds the message's amount, as for coins earned; false adds 1 per message whatever the
    // amount says.
    bool countsAmount;
};

// These ids double as storage keys and must match the configured quest ids exactly. Changing one
// starts a new counter and leaves the old value behind under the former key.
constexpr const char* coinsEarned[] = {"earn_10k_coins", "earn_50k_coins", "earn_300k_coins"};
constexpr const char* gemsEarned[] = {"get_10_gems", "get_30_gems", "earn_250_gems", "ach_get_gems"};
constexpr const char* crateOpened[] = {"open_5_crates_any", "open_2_crates_any", "open_25_crates_any", "ach_open_chests"};
constexpr const char* weaponUpgraded[] = {"upgrade_weapon"};
constexpr const char* survivalTime[] = {"survive_10_minutes"};
constexpr const char* chapterWon[] = {"win_chapter"};
constexpr const char* gamePlayed[] = {"play_3_times", "play_20_times"};
constexpr const char* weaponEvolution[] = {"get_weapon_evo"};
constexpr const char* powerupEvolution[] = {"get_powerup_evo"};
constexpr const char* powerupUpgraded[] = {"upgrade_powerups_10x"};
constexpr const char* healthRestored[] = {"heal_200_hp"};
constexpr const char* enemyKilled[] = {"kill_1000_enemies", "defeat_200k_enemies", "ach_defeat_monsters"};
constexpr const char* bossKilled[] = {"kill_2_bosses", "defeat_50_bosses", "ach_defeat_bosses"};
constexpr const char* levelUp[] = {"get_level_up", "ach_reach_player_level"};
constexpr const char* luckyChestOpened[] = {"open_10_lucky_chests", "open_25_lucky_chests"};
constexpr const char* dailyLogin[] = {"ach_login_for_total"};
constexpr const char* excellentEquipment[] = {"ach_get_excellent_equipment"};
constexpr const char* legendaryEquipment[] = {"ach_get_legendary_equipment"};
constexpr const char* chapterCleared[] = {"ach_challenge_stages"};
constexpr const char* equipmentObtained[] = {"ach_get_total_equipment"};
constexpr const char* purchaseMade[] = {"ach_make_purchases"};
constexpr const char* smallEvolution[] = {"upgrade_evolve_skills_3x", "ach_get_small_evolves"};
constexpr const char* energyPurchased[] = {"ach_get_energy"};
constexpr const char* gemsSpent[] = {"ach_spend_gems"};
constexpr const char* dailyShopItem[] = {"purchase_10_daily_shop_items"};
constexpr const char* pickupCollected[] = {"use_30_pickups"};
constexpr const char* gearUpgraded[] = {"upgrade_gears_15_times"};
constexpr const char* equipmentMerged[] = {"merge_equipments_2x"};

using E = QuestTrackingMessage::QuestEventType;

// Indexed by the event type's value.
const TrackedEvent trackedEvents[] = {
    {E::CoinsEarned, coinsEarned, true},
    {E::GemsEarned, gemsEarned, true},
    {E::CrateOpened, crateOpened, false},
    {E::WeaponUpgraded, weaponUpgraded, false},
    {E::SurvivalTime, survivalTime, true},
    {E::ChapterWon, chapterWon, false},
    {E::GamePlayed, gamePlayed, false},
    {E::WeaponEvolution, weaponEvolution, false},
    {E::PowerupEvolution, powerupEvolution, false},
    {E::PowerupUpgraded, powerupUpgraded, false},
    {E::HealthRestored, healthRestored, true},
    {E::EnemyKilled, enemyKilled, false},
    {E::BossKilled, bossKilled, false},
    {E::LevelUp, levelUp, true},
    {E::LuckyChestOpened, luckyChestOpened, false},
    {E::DailyLogin, dailyLogin, false},
    {E::ExcellentEquipmentObtained, excellentEquipment, false},
    {E::LegendaryEquipmentObtained, legendaryEquipment, false},
    {E::ChapterCleared, chapterCleared, false},
    {E::EquipmentObtained, equipmentObtained, false},
    {E::PurchaseMade, purchaseMade, false},
    {E::SmallEvolutionUnlocked, smallEvolution, false},
    {E::EnergyPurchased, energyPurchased, false},
    {E::GemsSpent, gemsSpent, true},
    {E::DailyShopItemPurchased, dailyShopItem, false},
    {E::PickupCollected, pickupCollected, false},
    {E::GearUpgraded, gearUpgraded, false},
    {E::EquipmentMerged, equipmentMerged, false},
};

// Looks the row up by position and does not compare its eventType, so the rows must stay in the
// order of the enum's values, without gaps. A row inserted out of place would credit other quests.
// Values outside the table give null, which callers treat as an event that advances nothing.
const TrackedEvent* Find(E eventType) {
    const auto index = static_cast<int64_t>(eventType);
    if (index < 0 || index >= static_cast<int64_t>(std::size(trackedEvents))) return nullptr;
    return &trackedEvents[index];
}

// Default flush action. An IOException is logged and goes no further, so a failed save does not
// interrupt the caller.
void FlushPreferenceStore() {
    // The store keeps the values in memory when the disk refuses them; the next write takes them.
    try {
        platform::PreferenceStore::Current().Save();
    } catch (const platform::IOException& exception) {
        GameLogger::LogException(exception);
    }
}

}  // namespace

// An empty flush selects the preference store's save; passing another replaces it. The
// subscription comes last, when the members its handler uses are ready. The handler captures a
// bare this, so the subscription must not outlive the service.
QuestTrackingPersistenceService::QuestTrackingPersistenceService(platform::ISubscriber<QuestTrackingMessage>& questTrackingSubscriber,
                                                                 std::shared_ptr<IDeviceStateRequests> deviceStateRequests,
                                                                 std::shared_ptr<const QuestEventConfiguration> questConfiguration,
                                                                 FlushAction flush)
    : _deviceStateRequests(std::move(deviceStateRequests)),
      _questConfiguration(std::move(questConfiguration)),
      _flush(flush ? std::move(flush) : FlushAction(FlushPreferenceStore)) {
    BuildQuestIdsFromConfiguration();
    _subscription = questTrackingSubscriber.Subscribe([this](const QuestTrackingMessage& message) { HandleQuestTrackingMessage(message); });
}

// The span points into the static id arrays, so it stays valid after the call; an unknown event
// type yields an empty one.
std::span<const char* const> QuestTrackingPersistenceService::QuestIdsAdvancedBy(QuestEventType eventType) {
    const TrackedEvent* tracked = Find(eventType);
    return tracked ? tracked->questIds : std::span<const char* const>();
}

bool QuestTrackingPersistenceService::CountsAmount(QuestEventType eventType) {
    const TrackedEvent* tracked = Find(eventType);
    return tracked && tracked->countsAmount;
}

// Daily quests come first, then weekly ones, then achievements, and this order carries over to
// GetStoredProgress. With no configuration the list stays empty: nothing is reported or cleared,
// yet incoming messages are still counted.
void QuestTrackingPersistenceService::BuildQuestIdsFromConfiguration() {
    _questIds.clear();
    if (!_questConfiguration) return;
    for (const auto* list : {&_questConfiguration->dailyQuests, &_questConfiguration->weeklyQuests, &_questConfiguration->achievements}) {
        for (const QuestDefinition& quest : *list) _questIds.push_back(quest.id);
    }
}

// One message advances every quest in its row by the same step. CoinsEarned with an amount of 250
// adds 250 to three counters, while EnemyKilled adds 1 to each of its three.
void QuestTrackingPersistenceService::HandleQuestTrackingMessage(const QuestTrackingMessage& message) {
    const TrackedEvent* tracked = Find(message.eventType);
    if (!tracked) return;
    // The amount's low 32 bits, as a 32-bit count.
    const int32_t increment = tracked->countsAmount ? static_cast<int32_t>(static_cast<uint32_t>(message.amount)) : 1;
    for (const char* questId : tracked->questIds) TrackProgress(questId, increment);
}

// Reads, adds and writes back: stored "7" with a step of 1 becomes "8". A missing key or text that
// is not a 32-bit number counts as 0 and is overwritten. The flush action is not called here, only
// when progress is cleared.
void QuestTrackingPersistenceService::TrackProgress(const std::string& questId, int32_t increment) {
    if (questId.empty()) return;
    int32_t current = 0;
    // The cast to one handler interface selects which request's Invoke is called.
    if (static_cast<HasKey&>(*_deviceStateRequests).Invoke(DeviceHasKeyRequest{questId}).hasKey) {
        const std::string stored = static_cast<GetKey&>(*_deviceStateRequests).Invoke(DeviceGetKeyRequest{questId}).val;
        int32_t parsed = 0;
        if (platform::Parse::TryInt32(stored, parsed)) current = parsed;
    }
    // A long play must not wrap a counter into a negative count: the sum stops at the 32-bit ends.
    const int64_t sum = static_cast<int64_t>(current) + increment;
    // The sum is formed in 64 bits so that it cannot overflow before the clamp: 2,147,483,600 +
    // 100 is stored as 2,147,483,647. The lower end matters because an amount can convert to a
    // negative step.
    const auto counted = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    static_cast<SetKey&>(*_deviceStateRequests).Invoke(DeviceSetKeyRequest{questId, std::to_string(counted)});
}

// Quests without a key or with unreadable text are left out instead of being reported as 0, so the
// caller can tell "never counted" from a zero count.
IQuestTrackingPersistenceService::StoredProgress QuestTrackingPersistenceService::GetStoredProgress() {
    StoredProgress progress;
    for (const std::string& questId : _questIds) {
        if (!static_cast<HasKey&>(*_deviceStateRequests).Invoke(DeviceHasKeyRequest{questId}).hasKey) continue;
        int32_t count = 0;
        if (!platform::Parse::TryInt32(static_cast<GetKey&>(*_deviceStateRequests).Invoke(DeviceGetKeyRequest{questId}).val, count))
            continue;
        // An id configured twice reads the same key both times and ends up as a single entry.
        progress[questId] = count;
    }
    return progress;
}

// Writes "0" and keeps the keys, so cleared quests still appear in GetStoredProgress with a count
// of 0. Counters of ids outside the configuration are left as they are.
void QuestTrackingPersistenceService::ClearStoredProgress() {
    for (const std::string& questId : _questIds) static_cast<SetKey&>(*_deviceStateRequests).Invoke(DeviceSetKeyRequest{questId, "0"});
    // Runs after the loop, so one save covers all the resets.
    _flush();
}

}  // namespace quorvex
