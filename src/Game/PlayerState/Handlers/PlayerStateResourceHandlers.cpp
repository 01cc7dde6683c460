/*
 * Mirrors the player's balances, gear duplicate counts and energy bookkeeping into the player
 * state. Most updates replace stored values with the totals in the request; lifetime counters and
 * energy refills are the ones that add to what is there. Wide amounts are clamped before they go
 * into narrower fields, so an oversized value ends at the limit and does not wrap round. Energy
 * has two limited sets of uses, bought and advertised, which one request refills and another
 * checks or spends.
 */
#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"

#include <algorithm>
#include <limits>

#include "platform/compat/DateTime.h"
#include "platform/compat/Decimal.h"

#include "Utils/DateTimeExtension.h"

namespace quorvex {

namespace {

// Clamps before narrowing, as a bare cast would lose the high bits: 3,000,000,000 becomes
// 2,147,483,647.
int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which limit was crossed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor can be 0 after an overflow, so equal signs mean the true product was too
    // large and different signs mean it was too small.
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Drops the fraction towards zero, so 12.9 becomes 12 and -12.9 becomes -12. Both limits are
// tested first, so ToInt64 is called only with a value strictly between them.
int64_t TruncateSaturated(const platform::Decimal& value) {
    const auto truncated = platform::Decimal::Truncate(value);
    if (truncated >= platform::Decimal(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    if (truncated <= platform::Decimal(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
    return truncated.ToInt64();
}

// Returns a pointer into the given state, so writing through it changes the record. Common is left
// out and yields null like an unknown rarity; its count is in gearDuplicates, and callers must
// deal with it before calling.
int32_t* RarityField(PlayerState& state, GearRarityType rarity) {
    switch (rarity) {
        case GearRarityType::Uncommon: return &state.uncommonGearDuplicates;
        case GearRarityType::Rare: return &state.rareGearDuplicates;
        case GearRarityType::Epic: return &state.epicGearDuplicates;
        case GearRarityType::Legendary: return &state.legendaryGearDuplicates;
        case GearRarityType::Mythical: return &state.mythicalGearDuplicates;
        default: return nullptr;
    }
}

}  // namespace

int64_t PlayerStateResourceHandlers::UtcNowMilliseconds() const {
    return DateTimeExtension::AsMillisecondsFromEpoch(_timeSystem->GetUtTimeNow());
}

// Overwrites every balance listed here with the request's amount, so the caller must send complete
// totals, not changes.
PlayerStateUpdateWalletsResponse PlayerStateResourceHandlers::Invoke(const PlayerStateUpdateWalletsRequest& request) {
    auto& state = _system.MutableState();
    state.coins = request.coinAmount;
    state.gems = request.gemsAmount;
    state.experience = request.experienceAmount;
    state.remnant = request.remnantAmount;
    state.energy = request.energyAmount;
    // The allowance arrives as a decimal but is stored in whole coins, so its fraction is lost.
    state.coinsInAllowance = TruncateSaturated(request.coinsInAllowance);
    state.reviveTokens = Saturate32(request.reviveTokensAmount);
    state.silverCrateKeys = Saturate32(request.silverCrateKeysAmount);
    state.goldCrateKeys = Saturate32(request.goldCrateKeysAmount);
    state.questTokens = request.questTokensAmount;
    _system.MarkDirty();
    return {};
}

// A narrower update than the wallet one: only coins and gems change, and the other balances keep
// their values.
PlayerStateUpdateResourcesResponse PlayerStateResourceHandlers::Invoke(const PlayerStateUpdateResourcesRequest& request) {
    auto& state = _system.MutableState();
    state.coins = request.coinAmount;
    state.gems = request.gemAmount;
    _system.MarkDirty();
    return {};
}

PlayerStateIncrementLifetimeResponse PlayerStateResourceHandlers::Invoke(const PlayerStateIncrementLifetimeRequest& request) {
    auto& state = _system.MutableState();
    // Lifetime totals only grow: a delta of 0 or less is ignored, so spending does not lower them.
    // Resources other than coins and gems change nothing, though the record is marked dirty in
    // each case.
    if (request.delta >= 1) {
        if (request.resource == ResourceType::Coins) state.lifetimeCoins = SaturatingAdd(state.lifetimeCoins, request.delta);
        if (request.resource == ResourceType::Gems) state.lifetimeGems = SaturatingAdd(state.lifetimeGems, request.delta);
    }
    _system.MarkDirty();
    return {};
}

PlayerStateGetResourcesResponse PlayerStateResourceHandlers::Invoke(const PlayerStateGetResourcesRequest&) {
    const auto& state = _system.MutableState();
    // Values are matched by position, and energy comes before gems here, so keep this order in
    // step with the response.
    return {state.coins,  state.energy,         state.gems,            state.experience,
            state.remnant, state.gearDuplicates, state.silverCrateKeys, state.goldCrateKeys};
}

PlayerStateGetGearDuplicatesResponse PlayerStateResourceHandlers::Invoke(const PlayerStateGetGearDuplicatesRequest& request) {
    auto& state = _system.MutableState();
    if (request.rarity == GearRarityType::Common) return {state.gearDuplicates};
    const auto* field = RarityField(state, request.rarity);
    // A rarity without a counter reads as 0 and raises nothing.
    return {field ? *field : 0};
}

PlayerStateGetAllGearDuplicatesResponse PlayerStateResourceHandlers::Invoke(const PlayerStateGetAllGearDuplicatesRequest&) {
    const auto& state = _system.MutableState();
    return {state.gearDuplicates,         state.uncommonGearDuplicates,  state.rareGearDuplicates,
            state.epicGearDuplicates,     state.legendaryGearDuplicates, state.mythicalGearDuplicates};
}

PlayerStateUpdateGearDuplicatesResponse PlayerStateResourceHandlers::Invoke(
    const PlayerStateUpdateGearDuplicatesRequest& request) {
    auto& state = _system.MutableState();
    // Common is handled apart because RarityField returns null for it. A rarity that has no field
    // is skipped silently.
    if (request.rarity == GearRarityType::Common) {
        state.gearDuplicates = request.amount;
    } else if (auto* field = RarityField(state, request.rarity)) {
        *field = Saturate32(request.amount);
    }
    _system.MarkDirty();
    return {};
}

PlayerStateUpdateAllGearDuplicatesResponse PlayerStateResourceHandlers::Invoke(
    const PlayerStateUpdateAllGearDuplicatesRequest& request) {
    auto& state = _system.MutableState();
    // The common count is stored as it comes, while the five other counts are clamped to 32 bits.
    state.gearDuplicates = request.commonGearDuplicates;
    state.uncommonGearDuplicates = Saturate32(request.uncommonGearDuplicates);
    state.rareGearDuplicates = Saturate32(request.rareGearDuplicates);
    state.epicGearDuplicates = Saturate32(request.epicGearDuplicates);
    state.legendaryGearDuplicates = Saturate32(request.legendaryGearDuplicates);
    state.mythicalGearDuplicates = Saturate32(request.mythicalGearDuplicates);
    _system.MarkDirty();
    return {};
}

// Serves two purposes for either option: with getOptionAvailableUses set it reports the counts and
// leaves them as they are, otherwise it spends one use. With 2 advertised uses left, a spend
// stores 1 and returns true with that 1. A refused spend reports 0 for both options, whatever the
// other one still holds.
PlayerStateCanAddEnergyResponse PlayerStateResourceHandlers::Invoke(const PlayerStateCanAddEnergyRequest& request) {
    auto& state = _system.MutableState();
    // References, not copies: the decrements below change the stored counts directly.
    auto& buy = state.remainingEnergyBuyOption;
    auto& ad = state.remainingEnergyAdOption;
    if (request.usedAdOption) {
        if (request.getOptionAvailableUses) {
            if (ad == 0) return {false, buy, 0};
            if (ad >= 1) _system.MarkDirty();
            return {true, buy, ad};
        }
        // Testing before the decrement keeps the count from going below zero; the buy option has
        // the same guard.
        if (ad <= 0) return {false, 0, 0};
        --ad;
        _system.MarkDirty();
        return {true, buy, ad};
    }
    if (request.getOptionAvailableUses) {
        if (buy == 0) return {false, 0, ad};
        return {true, buy, ad};
    }
    if (buy <= 0) return {false, 0, 0};
    --buy;
    _system.MarkDirty();
    return {true, buy, ad};
}

// Refills both options when the stored day differs from today's UTC day and returns true. A second
// call on the same day returns false and leaves the remaining uses as they are.
PlayerStateSetEnergyOptionUsesResponse PlayerStateResourceHandlers::Invoke(
    const PlayerStateSetEnergyOptionUsesRequest& request) {
    // Year and day together, in the stored field's width: a day of the year alone would match the
    // same day a year later, and an old value of 1-366 never matches a date of this form.
    const platform::DateTime now = platform::DateTime::UtcNow();
    // Day 60 of 2024 gives 2024060. The factor 1000 leaves room for day numbers up to 366, and
    // four-digit years stay far below the 32-bit limit.
    const int32_t today = now.Year() * 1000 + now.DayOfYear();
    auto& state = _system.MutableState();
    if (state.lastDayEnergyOptionReset == today) return {false};
    state.remainingEnergyBuyOption = request.firstOptionAvailableUses;
    state.remainingEnergyAdOption = request.secondOptionAvailableUses;
    state.lastDayEnergyOptionReset = today;
    _system.MarkDirty();
    return {true};
}

PlayerStateRefillEnergyResponse PlayerStateResourceHandlers::Invoke(const PlayerStateRefillEnergyRequest& request) {
    auto& state = _system.MutableState();
    // Refills times amount per refill, in either order. With 3 energy, an amount of 5 and 2
    // refills, 10 is gained and the total is 13, or 10 if that is the maximum.
    const auto gained = SaturatingMultiply(request.energyAmount, request.refillAmount);
    // Saturating first matters: a wrapped sum could turn negative and pass the cap unnoticed. The
    // cap also applies to energy already held, so 25 with a maximum of 20 drops to 20.
    state.energy = std::min<int64_t>(SaturatingAdd(state.energy, gained), request.maxEnergy);
    // A caller can supply the refill time, for example to keep the remainder of a partly elapsed
    // interval; 0 or a negative value means now. It should be in milliseconds from the epoch, like
    // the value it replaces.
    state.lastEnergyRefillTimeSpan = request.lastRefillTime >= 1 ? request.lastRefillTime : UtcNowMilliseconds();
    _system.MarkDirty();
    return {};
}

PlayerStateGetLastEnergyRefillResponse PlayerStateResourceHandlers::Invoke(const PlayerStateGetLastEnergyRefillRequest&) {
    return {_system.MutableState().lastEnergyRefillTimeSpan};
}

// Restarts the refill timer from the present moment without changing the energy itself.
PlayerStateEnergyResetTimerResponse PlayerStateResourceHandlers::Invoke(const PlayerStateEnergyResetTimerRequest&) {
    _system.MutableState().lastEnergyRefillTimeSpan = UtcNowMilliseconds();
    _system.MarkDirty();
    return {};
}

}  // namespace quorvex
