/*
 * Declares the win window: scene references, one call that fills its labels, and tasks for
 * showing, hiding and counting up the score. Showing opens a cancellation source that later score
 * work draws its token from, and hiding cancels it. The usual order is to fill the labels, show
 * the window, run the score animation and hide.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "UI/Counters/ScoreCountUp.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/WindowAnimator.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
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

// The window over a won level. Its one button's object is named "NextButton".
class WinLevelScreen : public MenuScreen {
public:
    // Passed to ScoreCountUp whenever the window builds one.
    static constexpr int32_t COUNT_UP_STEPS = 20;

    WinLevelScreen() = default;
    WinLevelScreen(const WinLevelScreen& other) = default;

    // May be unset: Show and the awaited Hide then change the active state without animating.
    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::TextLabel> _chapterText;
    platform::ObjectRef<platform::TextLabel> _enemiesKilledText;
    platform::ObjectRef<platform::TextLabel> _scoreText;
    // GetGridParent hands out this object's transform.
    platform::ObjectRef<platform::GameObject> _gridObject;
    platform::ObjectRef<platform::PlayableDirector> _scoreAnimationDirector;
    platform::ObjectRef<platform::TimelineAsset> _scoreCountupAnimation;
    platform::ObjectRef<UIFlyText> _bonusFlyText;
    platform::ObjectRef<platform::TextLabel> _bonusText;
    platform::ObjectRef<platform::Image> _stampImage;
    // Not seen until PrepareRaidsWinScreen assigns it to the stamp image; the title material below
    // waits for the same call.
    platform::ObjectRef<platform::Sprite> _stampSprite;
    platform::ObjectRef<platform::Material> _titleFontMaterial;

    platform::ObjectRef<platform::Transform> GetGridParent() const;
    // The trial stamp and title face.
    void PrepareRaidsWinScreen();
    // Writes the score in full at once; counting up is a separate call.
    void UpdateWinLevelScreen(const std::string& titleText, const std::string& chapterText, int32_t enemiesKilled,
                              int32_t score);
    // Each showing gets a fresh animation source, cancelling the one before.
    platform::Task<> Show(platform::CancellationToken token);
    // Waits for the closing animation before deactivating, but skips it when the window is already
    // inactive in the hierarchy.
    platform::Task<> Hide(platform::CancellationToken token);
    // For callers that cannot await; the object is inactive on return.
    void Hide();
    // Lets the score presentation run beside the caller and completes at once.
    platform::Task<> AnimateScoreWithBonuses(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                             std::string noReviveBonusText, std::string evolutionBonusText,
                                             platform::CancellationToken token);
    // Awaiting this waits for the presentation itself, which AnimateScoreWithBonuses starts and
    // lets go.
    platform::Task<> RunScoreAnimation(int32_t initialScore, int32_t noReviveBonus, int32_t evolutionBonus,
                                       std::string noReviveBonusText, std::string evolutionBonusText,
                                       platform::CancellationToken token);
    platform::Task<> AnimateScoreCounter(int32_t fromScore, int32_t toScore, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<WinLevelScreen>& fields);

protected:
    void OnAwake() override {}
    // A detached count-up has no caller left to stop it, so the window cancels it on its own
    // destruction.
    void OnDestroying() override { ReleaseAnimationSource(); }

private:
    ScoreCountUp CountUp() const;
    // The fallback is used only while no source exists, that is before the first Show or after a
    // release.
    platform::CancellationToken AnimationToken(platform::CancellationToken fallback) const;
    void ReleaseAnimationSource();
    void CancelAnimations();

    // Empty until the first Show, replaced by each later one, kept in cancelled form after a Hide,
    // and empty again once the window is destroyed.
    std::optional<platform::CancellationTokenSource> _animationCancellationTokenSource;
};

}  // namespace quorvex
