/*
 * Spins the prize wheel and works out which segments its arrows end on. The requested turn is
 * first rounded to whole segments and stored; the animation, the highlights and
 * GetWonPowerUpsIndexes all use that stored value, so picture and result agree. SetNumberOfArrows
 * must come before the spin, as the arrow count decides which arrows tilt and which segments win.
 * Skipping sets a flag that the spin polls once per frame.
 */
#include "Level/Screens/QuorvexLuckyChestScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr const char* kHealthSpriteName = "T_Powerups_Health";

void SetAngle(platform::GameObject* object, float degrees) {
    if (object) object->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

}  // namespace

void QuorvexLuckyChestScreen::Initialize(std::shared_ptr<const LuckyChestWheelConfiguration> luckyChestWheelConfiguration) {
    _luckyChestWheelConfiguration = std::move(luckyChestWheelConfiguration);
}

void QuorvexLuckyChestScreen::SetPowerupImages(const std::vector<platform::ObjectRef<platform::Sprite>>& powerUpSprites) {
    for (size_t k = 0; k < _powerupImages.size() && k < powerUpSprites.size(); ++k) {
        const platform::ObjectRef<platform::Sprite>& sprite = powerUpSprites[k];
        // The sprite is recognised by its asset name, so renaming the asset would bring the icon
        // back. The null test comes first because a missing sprite has no name to read; it goes to
        // the other branch.
        if (sprite && sprite->name == kHealthSpriteName) _powerupImages[k]->SetEnabled(false);
        else _powerupImages[k]->sprite = sprite;
    }
}

platform::ObjectRef<platform::Transform> QuorvexLuckyChestScreen::GetRewardParent(int32_t index) const {
    // A bad index throws here, whereas HighlightPowerUp ignores one.
    if (index < 0 || static_cast<size_t>(index) >= _powerupParents.size())
        throw platform::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return platform::ObjectRef<platform::Transform>(_powerupParents[index]->transform());
}

void QuorvexLuckyChestScreen::SetNumberOfArrows(int32_t numberOfArrows) {
    // The count falls back to 1 and is raised only if the template has a list of arrows for it.
    // Asking for 4, or for 3 with an empty list, therefore gives one arrow and one prize.
    _numberOfArrows = 1;
    const std::vector<platform::ObjectRef<platform::GameObject>>* arrows = nullptr;
    if (numberOfArrows == 3) arrows = &_threeArrows;
    else if (numberOfArrows == 2) arrows = &_doubleArrows;
    if (!arrows) return;
    for (const auto& arrow : *arrows)
        if (arrow) arrow->SetActive(true);
    if (!arrows->empty()) _numberOfArrows = numberOfArrows;
}

void QuorvexLuckyChestScreen::Show() { gameObject()->SetActive(true); }

void QuorvexLuckyChestScreen::Hide() { gameObject()->SetActive(false); }

void QuorvexLuckyChestScreen::TurnOnSkipButton() {
    if (_skipButton) _skipButton->SetActive(true);
}

void QuorvexLuckyChestScreen::TurnOnCoinsCounter() {
    _coinsCounter->gameObject()->SetActive(true);
    _coinIcon->SetActive(true);
    _bottomImage->sprite = _bottomImageSprite;
}

void QuorvexLuckyChestScreen::SetCoinsCounter(int32_t coins) { _coinsCounter->SetText(std::to_string(coins)); }

// 100 degrees is 4.44 segments and becomes 4, or 90 degrees; 56.25 is exactly 2.5 and goes to the
// even 2, or 45 degrees.
float QuorvexLuckyChestScreen::RoundToWholeSegments(float degrees) {
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(degrees / SEGMENT_DEGREES) * SEGMENT_DEGREES;
}

int32_t QuorvexLuckyChestScreen::SegmentAt(int32_t offset) const {
    // The degrees are already a whole number of segments, so truncating loses nothing. After a
    // turn of 90 degrees the main arrow is on 4, offset 8 gives 12, and offset -5 gives -1, which
    // wraps to 15. Full turns drop out: 81 segments end on 1.
    const int32_t segment = platform::Math::TruncateTo<int32_t>(_roundedDegrees / SEGMENT_DEGREES) + offset;
    // A turn of fewer than five segments puts the arrow five back below segment 0.
    return ((segment % SEGMENT_COUNT) + SEGMENT_COUNT) % SEGMENT_COUNT;
}

std::vector<int32_t> QuorvexLuckyChestScreen::GetWonPowerUpsIndexes() const {
    switch (_numberOfArrows) {
        case 1: return {SegmentAt(0)};
        case 2: return {SegmentAt(0), SegmentAt(SEGMENT_COUNT / 2)};
        // Five segments are 112.5 degrees, the whole count nearest to the 113 degrees at which the
        // side arrows are drawn.
        case 3: return {SegmentAt(0), SegmentAt(5), SegmentAt(-5)};
        default: return {};
    }
}

void QuorvexLuckyChestScreen::HighlightPowerUp(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _powerupOverlay.size()) return;
    if (_powerupOverlay[index]) _powerupOverlay[index]->SetActive(true);
}

platform::Task<> QuorvexLuckyChestScreen::RotateWheel(int32_t degrees, platform::CancellationToken token) {
    if (_wheelStartedRotating) co_return;
    auto self = KeepAlive<QuorvexLuckyChestScreen>();
    if (_tapToSkipText) _tapToSkipText->SetActive(true);
    // Set before the first suspension, so a second call during the spin returns at once.
    _wheelStartedRotating = true;
    _roundedDegrees = RoundToWholeSegments(static_cast<float>(degrees));
    // The float argument selects the other overload. Passing an integer would re-enter this one,
    // meet the flag just set and return without spinning.
    co_await RotateWheel(_roundedDegrees, token);

    if (_numberOfArrows == 2) HighlightPowerUp(SegmentAt(SEGMENT_COUNT / 2));
    if (_numberOfArrows == 3) {
        HighlightPowerUp(SegmentAt(5));
        HighlightPowerUp(SegmentAt(-5));
    }
    // Reached after a skip or a cancellation too, since the spin then returns normally.
    HighlightPowerUp(SegmentAt(0));
}

void QuorvexLuckyChestScreen::SetArrowAngles(float tilt) {
    SetAngle(_arrow.Get(), tilt);
    // The tilt is added to each arrow's resting angle: at -10 the main arrow is at -10 and the
    // side arrows are at -123 and 103.
    if (_numberOfArrows == 2 && !_doubleArrows.empty()) SetAngle(_doubleArrows[0].Get(), DOUBLE_ARROW_DEGREES + tilt);
    if (_numberOfArrows == 3 && _threeArrows.size() >= 2) {
        SetAngle(_threeArrows[0].Get(), -THREE_ARROWS_DEGREES + tilt);
        SetAngle(_threeArrows[1].Get(), THREE_ARROWS_DEGREES + tilt);
    }
}

platform::Task<> QuorvexLuckyChestScreen::RotateWheel(float degrees, platform::CancellationToken token) {
    auto self = KeepAlive<QuorvexLuckyChestScreen>();
    // The local copy keeps the configuration alive across the frames, even if Initialize replaces
    // the member meanwhile.
    const std::shared_ptr<const LuckyChestWheelConfiguration> configuration = _luckyChestWheelConfiguration;
    const LuckyChestWheelConfiguration& config = *configuration;
    const float duration = config.luckyChestWheelRotationTime;
    float elapsed = 0;
    // The winning segments are computed from the turn alone, so they match the picture when the
    // wheel starts at angle 0.
    const float start = _wheel->transform()->localEulerAngles().z;
    const float end = start + degrees;
    int32_t tilt = 0;
    const float share = std::clamp(config.luckyChestWheelInterpolationValue, 0.0f, 1.0f);

    // A duration of 0 skips the loop, which also keeps the division below from dividing by zero.
    while (elapsed < duration && !token.IsCancellationRequested()) {
        const float t = std::clamp(_wheelRotationCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        const float angle = start + t * (end - start);
        SetAngle(_wheel.Get(), angle);

        // Coins follow the curve, not the clock: with a limit of 200 and t at 0.5 the counter is
        // 100. After a skip the field is still updated but the label is left alone.
        _currentCoinsCounter = platform::Math::TruncateTo<int32_t>(t * static_cast<float>(_coinsCounterLimit));
        if (!_wheelRotationWasSkipped) SetCoinsCounter(_currentCoinsCounter);

        // The remainder is how far the wheel has passed the last segment edge: at 46 degrees it is
        // 1. The margin shifts from its maximum to its minimum setting as t goes from 0 to 1.
        const float m = std::fmod(angle, SEGMENT_DEGREES);
        const float margin = config.luckyChestWheelArrowMaxBumpMargin +
                             t * (config.luckyChestWheelArrowMinBumpMargin - config.luckyChestWheelArrowMaxBumpMargin);
        // Near an edge the arrow is knocked to its full tilt, then returns by a fixed step per
        // frame. With a maximum of 20 and a step of 3 it goes -20, -17, -14 and so on.
        if (-margin < m && m < margin) tilt = -config.luckyChestWheelArrowMaxRotationDegrees;
        else if (tilt < -config.luckyChestWheelArrowRotationPerFrame) tilt += config.luckyChestWheelArrowRotationPerFrame;
        // The share scales only what is drawn: 0 keeps the arrows still, 1 shows the full tilt.
        SetArrowAngles(share * static_cast<float>(tilt));

        // Checked after the frame's normal drawing so that the final angle and level arrows
        // overwrite it.
        if (_wheelRotationWasSkipped) {
            SetAngle(_wheel.Get(), end);
            SetArrowAngles(0);
            co_return;
        }
        co_await platform::NextFrame();
        // Read after the frame change, so the time added belongs to the new frame; being unscaled,
        // it also advances while the time scale is 0.
        elapsed += platform::Runtime::Current().unscaledDeltaTime();
    }
}

void QuorvexLuckyChestScreen::DescribeFields(platform::Fields<QuorvexLuckyChestScreen>& fields) {
    using S = QuorvexLuckyChestScreen;
    fields.Add("_wheelRotationCurve", &S::_wheelRotationCurve)
        .Add("_wheel", &S::_wheel)
        .Add("_coinsCounter", &S::_coinsCounter)
        .Add("_tapToSkipText", &S::_tapToSkipText)
        .Add("_bottomImage", &S::_bottomImage)
        .Add("_bottomImageSprite", &S::_bottomImageSprite)
        .Add("_coinIcon", &S::_coinIcon)
        .Add("_coinsSprite", &S::_coinsSprite)
        .Add("_powerupImages", &S::_powerupImages)
        .Add("_powerupOverlay", &S::_powerupOverlay)
        .Add("_powerupParents", &S::_powerupParents)
        .Add("_arrow", &S::_arrow)
        .Add("_doubleArrows", &S::_doubleArrows)
        .Add("_threeArrows", &S::_threeArrows)
        .Add("_skipButton", &S::_skipButton);
}

PLATFORM_REGISTER_TYPE(QuorvexLuckyChestScreen)

}  // namespace quorvex
