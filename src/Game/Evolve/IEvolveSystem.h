#pragma once

#include <cstdint>
#include <optional>

#include "Data/Evolve/BaseEvolveData.h"
#include "Data/Evolve/BigSkillsData.h"
#include "Data/Evolve/SmallSkillsData.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The two evolve tracks, bought strictly in order: small skills for coins, big ones for remnant.
class IEvolveSystem {
public:
    virtual ~IEvolveSystem() = default;

    // None when the index is not a key of the track.
    virtual std::optional<BaseEvolveData> GetBaseEvolveConfigEntry(int32_t skillIndex, bool isSmallSkill) = 0;
    virtual std::optional<SmallSkillsData> GetSmallSkillEntry(int32_t skillIndex) = 0;
    virtual std::optional<BigSkillsData> GetBigSkillEntry(int32_t skillIndex) = 0;
    virtual int32_t GetEvolveConfigCount(bool isSmallSkill) = 0;
    // The number of skills of the track bought so far, which is also the next one to buy.
    virtual int32_t GetCurrentSmallSkillIndex() = 0;
    virtual int32_t GetCurrentBigSkillIndex() = 0;
    virtual void SetCurrentSmallSkillIndex(int32_t newIndex) = 0;
    virtual void SetCurrentBigSkillIndex(int32_t newIndex) = 0;
    virtual bool CanAffordSkill(int32_t skillIndex, bool isSmallSkill) = 0;
    virtual bool HasRequiredLevel(int32_t skillIndex, bool isSmallSkill) = 0;
    // Buys the next skill of the track; any other index, a short wallet or a low level buys
    // nothing and answers false.
    virtual platform::Task<bool> PurchaseSkill(int32_t skillIndex, bool isSmallSkill, platform::CancellationToken token) = 0;
    // 0 without an entry.
    virtual int32_t GetSkillPrice(int32_t skillIndex, bool isSmallSkill) = 0;
    virtual int32_t GetRequiredLevel(int32_t skillIndex, bool isSmallSkill) = 0;
    virtual bool IsSkillMaxedOut(bool isSmallSkill) = 0;
    virtual bool IsCurrentlyPurchasing() = 0;
    virtual void SetPurchaseInProgress(bool inProgress) = 0;
    // Remembers the tapped track and takes its current index as the tooltip's skill.
    virtual void SetCurrentTooltipContext(bool isSmallSkill) = 0;
    virtual bool GetCurrentTooltipIsSmallSkill() = 0;
    virtual int32_t GetCurrentTooltipSkillIndex() = 0;
};

}  // namespace quorvex
