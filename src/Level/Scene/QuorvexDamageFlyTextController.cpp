/*
 * Turns the decimal text of a hit into a floating number above the given position. GetFlyText
 * parses the text, then either adds the hit to a live number nearby or takes a view from the pool,
 * fills it and starts the shared animation if none is running. The live texts lie in parallel
 * lists, so one index must mean the same text in _activeTexts, _activePositions, _activeStartTimes
 * and _activeDamageValues. The last of these is kept in step here, by SetupNewDamageText and
 * OnActiveRemoved.
 */
#include "Level/Scene/QuorvexDamageFlyTextController.h"

#include <charconv>

#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// The whole string must be a number in the int32_t range: "-5" passes, while "12a", "+5", " 7" and
// "" fail.
bool TryParseDecimal(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}

// Used when no configuration is set. Its maxActiveTexts is 0, so GetFromPool then hands out idle
// views but creates none.
const QuorvexDamageFlyTextPerformanceConfiguration& DefaultPerformance() {
    static const QuorvexDamageFlyTextPerformanceConfiguration defaults;
    return defaults;
}

}  // namespace

// _activeDamageValues is left out, so a copy starts with no damage values; the two configurations
// are shared, not cloned.
QuorvexDamageFlyTextController::QuorvexDamageFlyTextController(const QuorvexDamageFlyTextController& other)
    : LevelFlyTextControllerBase(other),
      _damageFlyTextColorsConfiguration(other._damageFlyTextColorsConfiguration),
      _performanceConfiguration(other._performanceConfiguration),
      _isDamageFlyTextEnabled(other._isDamageFlyTextEnabled) {}

const QuorvexDamageFlyTextPerformanceConfiguration& QuorvexDamageFlyTextController::Performance() const {
    return _performanceConfiguration ? *_performanceConfiguration : DefaultPerformance();
}

void QuorvexDamageFlyTextController::OnStart() {
    auto capacity = static_cast<size_t>(std::max(Performance().maxActiveTexts, 0));
    _activeTexts.reserve(capacity);
    _activePositions.reserve(capacity);
    _activeDamageValues.reserve(capacity);
    _activeStartTimes.reserve(capacity);
    if (_isDamageFlyTextEnabled) InitializePool();
}

platform::ObjectRef<platform::GameObject> QuorvexDamageFlyTextController::GetFlyText(platform::Vector3 position,
                                                                                     const std::string& text,
                                                                                     bool isCritical) {
    if (!_isDamageFlyTextEnabled) return nullptr;
    int32_t damage = 0;
    if (!TryParseDecimal(text, damage)) return nullptr;
    // Raised before the search, because the stored positions already carry the offset.
    position.y += ENEMY_DAMAGE_FLY_TEXT_Y_OFFSET;
    const auto& performance = Performance();
    if (performance.enableMerging) {
        int32_t nearby = FindNearbyDamageText(position);
        if (nearby >= 0) {
            MergeDamageText(nearby, damage);
            auto* merged = _activeTexts[static_cast<size_t>(nearby)].Get();
            return merged ? merged->gameObject() : nullptr;
        }
    }
    // Makes room by dropping the front text. With the limit switched off nothing is dropped, and
    // at maxActiveTexts GetFromPool yields a view only if one is idle.
    if (performance.enableActiveLimit && static_cast<int32_t>(_activeTexts.size()) >= performance.maxActiveTexts) {
        RemoveOldestText();
    }
    auto* view = GetFromPool();
    if (!view) return nullptr;
    SetupNewDamageText(*view, position, damage, isCritical);
    if (!_isAnimationRunning) {
        TaskExtensions::Forget(platform::SuppressCancellationThrow(StartBatchAnimation(DestroyToken())),
                               ForgetContexts::DamageFlyTextController1);
    }
    return view->gameObject();
}

// Squared lengths are compared to spare the root: a merge distance of 2 gives a limit of 4. The
// first match in list order wins, not the nearest; -1 means none.
int32_t QuorvexDamageFlyTextController::FindNearbyDamageText(platform::Vector3 position) const {
    float distance = Performance().positionMergeDistance;
    float limit = distance * distance;
    for (size_t i = 0; i < _activePositions.size(); ++i) {
        if ((_activePositions[i] - position).sqrMagnitude() <= limit) return static_cast<int32_t>(i);
    }
    return -1;
}

// Adds the hit to the slot: 30 and 12 show as 42, in the colour for 42. The scale is multiplied on
// each merge, so 1.1 gives 1.21 after two. The sum and the start time are renewed even if the view
// is gone.
void QuorvexDamageFlyTextController::MergeDamageText(int32_t index, int32_t damage) {
    auto slot = static_cast<size_t>(index);
    int32_t sum = _activeDamageValues[slot] + damage;
    _activeDamageValues[slot] = sum;
    if (auto* view = _activeTexts[slot].Get()) {
        if (auto* label = view->TextLabel()) {
            label->SetText(std::to_string(sum));
            label->color = GetTextColor(sum);
        }
        auto* node = view->transform();
        node->SetLocalScale(node->localScale() * Performance().mergeScaleMultiplier);
    }
    _activeStartTimes[slot] = GameTime();
}

void QuorvexDamageFlyTextController::RemoveOldestText() {
    if (_activeTexts.empty()) return;
    ReturnToPool(_activeTexts.front().Get());
    RemoveActiveAt(0);
}

FlyTextUIComponent* QuorvexDamageFlyTextController::GetFromPool() {
    if (auto* idle = TakeIdle()) return idle;
    if (static_cast<int32_t>(_activeTexts.size()) >= Performance().maxActiveTexts) return nullptr;
    return CreateInstance();
}

void QuorvexDamageFlyTextController::SetupNewDamageText(FlyTextUIComponent& view, platform::Vector3 position,
                                                        int32_t damage, bool isCritical) {
    view.gameObject()->SetActive(true);
    view.transform()->SetPosition(position);
    if (auto* label = view.TextLabel()) {
        label->SetText(std::to_string(damage));
        label->color = GetTextColor(damage);
    }
    if (auto* image = view.Image()) {
        image->gameObject()->SetActive(isCritical);
        // Set back to full because ApplyAlpha may have faded this image in an earlier use.
        if (isCritical) image->color.a = 1.0f;
    }
    AppendActive(&view, position, GameTime());
    // Must follow AppendActive one for one, or the damage values slip against the other lists.
    _activeDamageValues.push_back(damage);
}

// Walks from the highest threshold down: with 0, 50 and 100, a damage of 70 takes the entry for
// 50. Below the lowest threshold, or without a configuration, the colour is white.
platform::Color QuorvexDamageFlyTextController::GetTextColor(int32_t damage) const {
    if (_damageFlyTextColorsConfiguration) {
        const auto& colors = _damageFlyTextColorsConfiguration->flyTextDamageColors;
        for (auto entry = colors.rbegin(); entry != colors.rend(); ++entry) {
            if (entry->damage <= damage) return entry->Color;
        }
    }
    return platform::Color::white();
}

void QuorvexDamageFlyTextController::ApplyAlpha(FlyTextUIComponent& view, float alpha) {
    if (auto* label = view.TextLabel()) label->color.a = alpha;
    auto* image = view.Image();
    if (image && image->gameObject()->activeSelf()) image->color.a = alpha;
}

void QuorvexDamageFlyTextController::OnActiveRemoved(size_t index) {
    _activeDamageValues.erase(_activeDamageValues.begin() + static_cast<std::ptrdiff_t>(index));
}

// Cancellation ends the delay without an exception here.
platform::Task<> QuorvexDamageFlyTextController::WaitForNextPass(platform::CancellationToken cancellationToken) {
    co_await platform::SuppressCancellationThrow(
        platform::Delay(Performance().animationUpdateInterval, platform::DelayType::Scaled, cancellationToken));
}

void QuorvexDamageFlyTextController::DescribeFields(platform::Fields<QuorvexDamageFlyTextController>& fields) {
    fields.Inherit<LevelFlyTextControllerBase>();
}

PLATFORM_REGISTER_TYPE(QuorvexDamageFlyTextController)

}  // namespace quorvex
