#pragma once

#include <array>

#include "Data/MetaMainScreenTransitionType.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The van behind the hub's main pages: the curtain that opens and closes over the Meta page, one
// timeline per move between two pages, and the two outlines switched together. It only shows;
// the hub state decides when.
class VanScreen : public MenuScreen {
public:
    VanScreen() = default;
    VanScreen(const VanScreen& other) = default;

    platform::ObjectRef<platform::Transform> _vanTransform;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::PlayableDirector> _curtainPlayableDirector;
    platform::ObjectRef<platform::TimelineAsset> _curtainIntroTimeline;
    platform::ObjectRef<platform::TimelineAsset> _curtainOutroTimeline;
    platform::ObjectRef<platform::TimelineAsset> _metaToCharacterTimeline;
    platform::ObjectRef<platform::TimelineAsset> _metaToTrialsTimeline;
    platform::ObjectRef<platform::TimelineAsset> _characterToMetaTimeline;
    platform::ObjectRef<platform::TimelineAsset> _characterToTrialsTimeline;
    platform::ObjectRef<platform::TimelineAsset> _trialsToCharacterTimeline;
    platform::ObjectRef<platform::TimelineAsset> _trialsToMetaTimeline;
    platform::ObjectRef<platform::TimelineAsset> _evolveToCharacterTimeline;
    platform::ObjectRef<platform::TimelineAsset> _evolveToMetaTimeline;
    platform::ObjectRef<platform::TimelineAsset> _evolveToTrialsTimeline;
    platform::ObjectRef<platform::TimelineAsset> _storeToCharacterTimeline;
    platform::ObjectRef<platform::TimelineAsset> _storeToTrialsTimeline;
    platform::ObjectRef<platform::TimelineAsset> _storeToMetaTimeline;
    platform::ObjectRef<platform::GameObject> _outlineGameObject;
    platform::ObjectRef<platform::GameObject> _secretsOutlineGameObject;

    void Show();
    void Hide();
    // Without a curtain player or timeline: complete at once and change nothing. Cancellation
    // ends the wait with OperationCanceledException.
    platform::Task<> PlayCurtainIntroAnimationAsync(platform::CancellationToken cancellationToken);
    platform::Task<> PlayCurtainOutroAnimationAsync(platform::CancellationToken cancellationToken);
    // The same without waiting, their cancellation swallowed.
    void PlayCurtainIntroAnimation(platform::CancellationToken cancellationToken);
    void PlayCurtainOutroAnimation(platform::CancellationToken cancellationToken);
    // A value outside 0 to 12 fails with ArgumentOutOfRangeException naming "transitionType"; None
    // completes at once. A move started while another plays replaces it. The wait ends when the
    // player stops or is destroyed.
    platform::Task<> PlayScreenTransitionAnimation(MetaMainScreenTransitionType transitionType,
                                                   platform::CancellationToken cancellationToken);
    void SetVanToXPosition(float xPosition);
    float GetVanXPosition() const;
    void SetOutlineActiveState(bool enabled);

    static void DescribeFields(platform::Fields<VanScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    platform::Task<> PlayCurtainAsync(platform::ObjectRef<platform::TimelineAsset> timeline,
                                      platform::CancellationToken cancellationToken);
    platform::ObjectRef<platform::TimelineAsset> TransitionTimeline(MetaMainScreenTransitionType transitionType) const;
};

}  // namespace quorvex
