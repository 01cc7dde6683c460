#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Level/Powerups/LuckyChest/LuckyChestWheelConfiguration.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The lucky chest's prize wheel: 16 segments of 22.5 degrees under a main arrow and one or two
// extra arrows. It spins once, by whole segments, and tells which segments the arrows stop on.
class QuorvexLuckyChestScreen : public MenuScreen {
public:
    static constexpr int32_t SEGMENT_COUNT = 16;
    static constexpr float SEGMENT_DEGREES = 22.5f;
    static constexpr float DOUBLE_ARROW_DEGREES = 180.0f;
    static constexpr float THREE_ARROWS_DEGREES = 113.0f;

    QuorvexLuckyChestScreen() = default;
    QuorvexLuckyChestScreen(const QuorvexLuckyChestScreen& other) = default;

    platform::AnimationCurve _wheelRotationCurve;
    platform::ObjectRef<platform::GameObject> _wheel;
    platform::ObjectRef<platform::TextLabel> _coinsCounter;
    platform::ObjectRef<platform::GameObject> _tapToSkipText;
    platform::ObjectRef<platform::Image> _bottomImage;
    platform::ObjectRef<platform::Sprite> _bottomImageSprite;
    platform::ObjectRef<platform::GameObject> _coinIcon;
    platform::ObjectRef<platform::Sprite> _coinsSprite;
    std::vector<platform::ObjectRef<platform::Image>> _powerupImages;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupOverlay;
    std::vector<platform::ObjectRef<platform::GameObject>> _powerupParents;
    platform::ObjectRef<platform::GameObject> _arrow;
    // One arrow at 180 degrees.
    std::vector<platform::ObjectRef<platform::GameObject>> _doubleArrows;
    // Entry 0 at -113 degrees, entry 1 at +113.
    std::vector<platform::ObjectRef<platform::GameObject>> _threeArrows;
    platform::ObjectRef<platform::GameObject> _skipButton;

    void Initialize(std::shared_ptr<const LuckyChestWheelConfiguration> luckyChestWheelConfiguration);
    // A Health sprite leaves its segment without an icon.
    void SetPowerupImages(const std::vector<platform::ObjectRef<platform::Sprite>>& powerUpSprites);
    platform::ObjectRef<platform::Transform> GetRewardParent(int32_t index) const;
    platform::ObjectRef<platform::Sprite> GetCoinsSprite() const { return _coinsSprite; }
    // A count without its arrows on the template keeps one arrow.
    void SetNumberOfArrows(int32_t numberOfArrows);
    void Show();
    void Hide();
    void TurnOnSkipButton();
    void SkipRotation() { _wheelRotationWasSkipped = true; }
    void TurnOnCoinsCounter();
    void SetCoinsCounterLimit(int32_t coins) { _coinsCounterLimit = coins; }
    void SetCoinsCounter(int32_t coins);
    // Turns by the whole number of segments nearest to degrees (halves to even), once per screen,
    // and highlights the won segments.
    platform::Task<> RotateWheel(int32_t degrees, platform::CancellationToken token);
    // The spin itself; ends quietly on cancellation or skip.
    platform::Task<> RotateWheel(float degrees, platform::CancellationToken token);
    // The main arrow's segment first, each in 0 to 15.
    std::vector<int32_t> GetWonPowerUpsIndexes() const;
    void HighlightPowerUp(int32_t index);

    // The whole number of segments nearest to degrees, halves to the even neighbour, in degrees.
    static float RoundToWholeSegments(float degrees);

    float roundedDegrees() const { return _roundedDegrees; }
    int32_t numberOfArrows() const { return _numberOfArrows; }
    int32_t currentCoinsCounter() const { return _currentCoinsCounter; }

    static void DescribeFields(platform::Fields<QuorvexLuckyChestScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    // The segment under an arrow drawn `offset` segments on from the main one.
    int32_t SegmentAt(int32_t offset) const;
    void SetArrowAngles(float tilt);

    std::shared_ptr<const LuckyChestWheelConfiguration> _luckyChestWheelConfiguration;
    bool _wheelStartedRotating = false;
    int32_t _numberOfArrows = 1;
    bool _wheelRotationWasSkipped = false;
    float _roundedDegrees = 0;
    int32_t _coinsCounterLimit = 0;
    int32_t _currentCoinsCounter = 0;
};

}  // namespace quorvex
