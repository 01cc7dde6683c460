#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Scene/LevelFlyTextControllerBase.h"

namespace quorvex {

struct FlyTextDamageColor {
    int32_t damage = 0;
    platform::Color Color = platform::Color::white();
};

struct QuorvexDamageFlyTextColorsConfiguration {
    // Ascending by threshold.
    std::vector<FlyTextDamageColor> flyTextDamageColors;
};

struct QuorvexDamageFlyTextPerformanceConfiguration {
    float positionMergeDistance = 0.0f;
    int32_t maxActiveTexts = 0;
    float animationUpdateInterval = 0.0f;
    float mergeScaleMultiplier = 1.0f;
    bool enableMerging = false;
    bool enableActiveLimit = false;
};

// The damage numbers of hits on enemies. A number that lands within the merge distance of a live
// one is added into it, the live count can be capped, and the live texts are animated together at
// an interval of game time.
class QuorvexDamageFlyTextController : public LevelFlyTextControllerBase {
public:
    static constexpr float ENEMY_DAMAGE_FLY_TEXT_Y_OFFSET = 0.2f;

    QuorvexDamageFlyTextController() = default;
    QuorvexDamageFlyTextController(const QuorvexDamageFlyTextController& other);

    // Shared with the template's copies.
    std::shared_ptr<const QuorvexDamageFlyTextColorsConfiguration> _damageFlyTextColorsConfiguration;
    std::shared_ptr<const QuorvexDamageFlyTextPerformanceConfiguration> _performanceConfiguration;

    bool IsDamageFlyTextEnabled() const { return _isDamageFlyTextEnabled; }
    void SetDamageFlyTextEnabled(bool enabled) { _isDamageFlyTextEnabled = enabled; }

    // Shows or merges a damage number; none when disabled, when the text is not an integer's
    // decimal form, or when no instance is available.
    platform::ObjectRef<platform::GameObject> GetFlyText(platform::Vector3 position, const std::string& text,
                                                         bool isCritical);
    int32_t FindNearbyDamageText(platform::Vector3 position) const;
    void MergeDamageText(int32_t index, int32_t damage);
    void RemoveOldestText();
    FlyTextUIComponent* GetFromPool();
    void SetupNewDamageText(FlyTextUIComponent& view, platform::Vector3 position, int32_t damage, bool isCritical);
    platform::Color GetTextColor(int32_t damage) const;

    const std::vector<int32_t>& ActiveDamageValues() const { return _activeDamageValues; }

    static void DescribeFields(platform::Fields<QuorvexDamageFlyTextController>& fields);

protected:
    void OnStart() override;
    void ApplyAlpha(FlyTextUIComponent& view, float alpha) override;
    void OnActiveRemoved(size_t index) override;
    platform::Task<> WaitForNextPass(platform::CancellationToken cancellationToken) override;

private:
    const QuorvexDamageFlyTextPerformanceConfiguration& Performance() const;

    std::vector<int32_t> _activeDamageValues;
    bool _isDamageFlyTextEnabled = true;
};

}  // namespace quorvex
