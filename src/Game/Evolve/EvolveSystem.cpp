/*
 * Sells evolve skills on two separate tracks, small and big, each with its own entries, wallet and
 * progress index. The index names the next skill to buy, rises by one with each purchase and marks
 * the track finished once it reaches the entry count. Progress isn't kept here: it is read and
 * written through request handlers, while prices and levels come from the configuration.
 * PurchaseNow makes all its checks itself, so a caller need not ask the query methods first.
 */
#include "Game/Evolve/EvolveSystem.h"

#include <utility>

#include "Data/ResourceType.h"
#include "Utils/TransactionDetailsHelper.h"
#include "platform/Exceptions.h"

namespace quorvex {

namespace {

// An index with no entry, such as one past the end, becomes an empty optional, so callers can't
// mistake a default entry for a real one.
template <typename Entry>
std::optional<Entry> Lookup(const platform::SerializableDictionary<int32_t, Entry>& track, int32_t skillIndex) {
    Entry entry;
    if (!track.TryGetValue(skillIndex, entry)) return std::nullopt;
    return entry;
}

}  // namespace

EvolveSystem::EvolveSystem(platform::ObjectRef<EvolveConfiguration> configuration,
                           std::shared_ptr<IPlayerStateSystem> playerStateSystem,
                           std::shared_ptr<IPlayerInventorySystem> playerInventorySystem,
                           std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher,
                           std::shared_ptr<GetSmallIndexHandler> getSmallIndex, std::shared_ptr<SetSmallIndexHandler> setSmallIndex,
                           std::shared_ptr<GetBigIndexHandler> getBigIndex, std::shared_ptr<SetBigIndexHandler> setBigIndex)
    : _configuration(std::move(configuration)),
      _playerStateSystem(std::move(playerStateSystem)),
      _playerInventorySystem(std::move(playerInventorySystem)),
      _questTrackingPublisher(std::move(questTrackingPublisher)),
      _getSmallIndex(std::move(getSmallIndex)),
      _setSmallIndex(std::move(setSmallIndex)),
      _getBigIndex(std::move(getBigIndex)),
      _setBigIndex(std::move(setBigIndex)) {
    // Checked once here because the lookups dereference the configuration without a test.
    if (_configuration.IsNull()) throw platform::ArgumentNullException("configuration");
}

// Copies just the part both tracks share, which includes price and needed level. Fields particular
// to one track are dropped, so those need GetSmallSkillEntry or GetBigSkillEntry.
std::optional<BaseEvolveData> EvolveSystem::GetBaseEvolveConfigEntry(int32_t skillIndex, bool isSmallSkill) {
    if (isSmallSkill) {
        if (auto entry = GetSmallSkillEntry(skillIndex)) return static_cast<BaseEvolveData>(*entry);
        return std::nullopt;
    }
    if (auto entry = GetBigSkillEntry(skillIndex)) return static_cast<BaseEvolveData>(*entry);
    return std::nullopt;
}

std::optional<SmallSkillsData> EvolveSystem::GetSmallSkillEntry(int32_t skillIndex) {
    return Lookup(_configuration->evolveEntries, skillIndex);
}

std::optional<BigSkillsData> EvolveSystem::GetBigSkillEntry(int32_t skillIndex) {
    return Lookup(_configuration->evolveBigEntries, skillIndex);
}

int32_t EvolveSystem::GetEvolveConfigCount(bool isSmallSkill) {
    return static_cast<int32_t>(isSmallSkill ? _configuration->evolveEntries.Count() : _configuration->evolveBigEntries.Count());
}

int32_t EvolveSystem::GetCurrentSmallSkillIndex() { return _getSmallIndex->Invoke({}).currentEvolveUnlockedSkill; }

int32_t EvolveSystem::GetCurrentBigSkillIndex() { return _getBigIndex->Invoke({}).newEvolveUnlockedBigSkill; }

// The value is passed on without a range check here; PurchaseNow supplies the current index plus
// one.
void EvolveSystem::SetCurrentSmallSkillIndex(int32_t newIndex) {
    _setSmallIndex->Invoke(PlayerStateSetCurrentEvolveUnlockedSkillRequest{newIndex});
}

void EvolveSystem::SetCurrentBigSkillIndex(int32_t newIndex) {
    _setBigIndex->Invoke(PlayerStateSetCurrentEvolveUnlockedBigSkillRequest{newIndex});
}

std::shared_ptr<IPlayerWallet> EvolveSystem::WalletOf(bool isSmallSkill) {
    return _playerInventorySystem->GetWallet(CurrencyOf(isSmallSkill));
}

bool EvolveSystem::CanAffordSkill(int32_t skillIndex, bool isSmallSkill) {
    const auto entry = GetBaseEvolveConfigEntry(skillIndex, isSmallSkill);
    if (!entry) return false;
    const auto wallet = WalletOf(isSmallSkill);
    // A missing wallet counts as unable to pay.
    return wallet && wallet->HasAmount(entry->price);
}

bool EvolveSystem::HasRequiredLevel(int32_t skillIndex, bool isSmallSkill) {
    const auto entry = GetBaseEvolveConfigEntry(skillIndex, isSmallSkill);
    // Reaching the level exactly is enough: level 5 meets a needed level of 5.
    return entry && _playerStateSystem->GetPlayerLevel() >= entry->neededLevel;
}

// Not a coroutine: the purchase is complete before the task is returned, so the token matters only
// beforehand. A cancelled token throws from the call itself, not from awaiting the task.
platform::Task<bool> EvolveSystem::PurchaseSkill(int32_t skillIndex, bool isSmallSkill, platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    return platform::Task<bool>::FromResult(PurchaseNow(skillIndex, isSmallSkill));
}

bool EvolveSystem::PurchaseNow(int32_t skillIndex, bool isSmallSkill) {
    const auto entry = GetBaseEvolveConfigEntry(skillIndex, isSmallSkill);
    if (!entry) return false;
    // The stored index always advances by one from itself, so a stale index would charge the
    // price of a skill other than the one bought.
    const int32_t current = CurrentIndex(isSmallSkill);
    // With the index at 3 only skill 3 can be bought. Repeating a request for it fails here once
    // the stored index has moved to 4.
    if (skillIndex != current) return false;
    const auto wallet = WalletOf(isSmallSkill);
    // Every condition is settled before money is spent, because nothing further down gives the
    // price back.
    if (!wallet || !wallet->HasAmount(entry->price) || _playerStateSystem->GetPlayerLevel() < entry->neededLevel) return false;

    wallet->PerformTransactionImmediate(TransactionDetailsHelper::Spend(
        entry->price, entry->price, isSmallSkill ? "evolve small skill bought" : "evolve big skill bought"));
    if (isSmallSkill) {
        SetCurrentSmallSkillIndex(current + 1);
        // Published after the index is stored, so a subscriber that reads progress doesn't get the
        // value from before the purchase. Big skills publish nothing.
        _questTrackingPublisher->Publish(QuestTrackingMessage{QuestTrackingMessage::QuestEventType::SmallEvolutionUnlocked, 1, 0});
    } else {
        SetCurrentBigSkillIndex(current + 1);
    }
    return true;
}

int32_t EvolveSystem::GetSkillPrice(int32_t skillIndex, bool isSmallSkill) {
    const auto entry = GetBaseEvolveConfigEntry(skillIndex, isSmallSkill);
    // 0 also stands for an unknown index, so use GetBaseEvolveConfigEntry to tell that from a
    // price of 0.
    return entry ? entry->price : 0;
}

int32_t EvolveSystem::GetRequiredLevel(int32_t skillIndex, bool isSmallSkill) {
    const auto entry = GetBaseEvolveConfigEntry(skillIndex, isSmallSkill);
    return entry ? entry->neededLevel : 0;
}

// With 10 entries the last index is 9; buying it stores 10, which ends the track. This counts on
// keys running from 0 without gaps.
bool EvolveSystem::IsSkillMaxedOut(bool isSmallSkill) { return CurrentIndex(isSmallSkill) >= GetEvolveConfigCount(isSmallSkill); }

// Takes a snapshot: a later purchase doesn't move the tooltip's index until this is called again.
void EvolveSystem::SetCurrentTooltipContext(bool isSmallSkill) {
    _currentTooltipIsSmallSkill = isSmallSkill;
    _currentTooltipSkillIndex = CurrentIndex(isSmallSkill);
}

}  // namespace quorvex
