#pragma once

#include <optional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/Evolve/IEvolveSystem.h"

namespace fakes {

// Five lines of each skill size, all levels reached: the small line stands at its first skill and
// the big one at its last (or past it, maxed); whether each is affordable is the test's to set.
// Nothing is bought.
class EvolveSystem final : public quorvex::IEvolveSystem {
public:
    bool smallAffordable = false;
    bool bigAffordable = false;
    bool bigMaxed = false;

    std::optional<quorvex::BaseEvolveData> GetBaseEvolveConfigEntry(int32_t, bool) override { return std::nullopt; }
    std::optional<quorvex::SmallSkillsData> GetSmallSkillEntry(int32_t) override { return std::nullopt; }
    std::optional<quorvex::BigSkillsData> GetBigSkillEntry(int32_t) override { return std::nullopt; }
    int32_t GetEvolveConfigCount(bool) override { return 5; }
    int32_t GetCurrentSmallSkillIndex() override { return 0; }
    int32_t GetCurrentBigSkillIndex() override { return bigMaxed ? 5 : 4; }
    void SetCurrentSmallSkillIndex(int32_t) override {}
    void SetCurrentBigSkillIndex(int32_t) override {}
    bool CanAffordSkill(int32_t, bool isSmallSkill) override { return isSmallSkill ? smallAffordable : bigAffordable; }
    bool HasRequiredLevel(int32_t, bool) override { return true; }
    platform::Task<bool> PurchaseSkill(int32_t, bool, platform::CancellationToken) override {
        return platform::Task<bool>::FromResult(false);
    }
    int32_t GetSkillPrice(int32_t, bool) override { return 0; }
    int32_t GetRequiredLevel(int32_t, bool) override { return 0; }
    bool IsSkillMaxedOut(bool) override { return false; }
    bool IsCurrentlyPurchasing() override { return false; }
    void SetPurchaseInProgress(bool) override {}
    void SetCurrentTooltipContext(bool) override {}
    bool GetCurrentTooltipIsSmallSkill() override { return true; }
    int32_t GetCurrentTooltipSkillIndex() override { return 0; }
};

}  // namespace fakes
