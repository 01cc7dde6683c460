#pragma once

#include <cstdint>
#include <string>

#include "UI/Layout/SuperGridLayoutGroup.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/TitleText/TitleTextAnimation.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "Constants/AudioNames.h"

namespace quorvex {

// The full-screen overlay rewards are presented on: a backdrop that blocks input while it shows,
// an animated title, a tap-to-continue text, a grid for reward views and a free layout for
// floating texts, all driven by one timeline player. Shared by every running presentation.
class GenericRewardScreen : public MenuScreen {
public:
    static constexpr const char* OverlayAppearSound = AudioNames::GENERAL_REWARD_OVERLAY_APPEAR;
    static constexpr const char* TapToCollectSound = AudioNames::GENERAL_REWARD_TAP_TO_COLLECT;

    GenericRewardScreen() = default;
    GenericRewardScreen(const GenericRewardScreen& other) = default;

    void ShowImmediate();
    // The screen without its backdrop, title and tap text, for views shown without the overlay.
    void ShowImmediateEmpty();
    void HideImmediate();
    platform::Task<> ShowAnimated(std::string titleText, platform::CancellationToken cancellationToken);
    platform::Task<> ShowTapToCollect(platform::CancellationToken cancellationToken);
    // The screen stays active: the presentation hides it once its last user ends.
    platform::Task<> HideAnimated(platform::CancellationToken cancellationToken);
    // The running timeline shows its last frame at once.
    void FastForwardCurrentAnimation();
    platform::Transform* GetLayoutParent() const;
    platform::Transform* GetDirectModeLayout() const { return _directModeLayout.Get(); }
    // Four rewards in two columns, more than five in two rows, any other count in three columns.
    void AdjustLayoutToElementsCount(int32_t elementsCount);

    bool BlocksInput() const;

    platform::ObjectRef<platform::PlayableDirector> _timelineDirector;
    platform::ObjectRef<platform::TimelineAsset> _showTimeline;
    platform::ObjectRef<platform::TimelineAsset> _showTapCollectTimeline;
    platform::ObjectRef<platform::TimelineAsset> _hideTimeline;
    platform::ObjectRef<platform::Image> _blackBackgroundImage;
    platform::ObjectRef<platform::CanvasGroup> _blackBackgroundCanvas;
    platform::ObjectRef<SuperGridLayoutGroup> _superGridLayoutGroup;
    platform::ObjectRef<TitleTextAnimation> _animatedTitle;
    platform::ObjectRef<platform::GameObject> _tapToContinueText;
    platform::ObjectRef<platform::Transform> _directModeLayout;

    static void DescribeFields(platform::Fields<GenericRewardScreen>& fields);

protected:
    void OnAwake() override { HideImmediate(); }
    void OnDestroying() override {}

private:
    void SetOverlayParts(bool active);
    void SetBackdropBlocking(bool blocking);
    platform::Task<> PlayAndWait(platform::ObjectRef<platform::TimelineAsset> timeline,
                                 platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
