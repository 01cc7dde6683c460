#pragma once

#include "Data/SelectedBottomHudComponent.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/TitleText/TitleTextAnimation.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The full-screen announcement that a bottom-bar feature is now open.
class MetaFeatureUnlockScreen : public MenuScreen {
public:
    MetaFeatureUnlockScreen() = default;
    MetaFeatureUnlockScreen(const MetaFeatureUnlockScreen& other) = default;

    platform::ObjectRef<platform::GameObject> _storeScreen;
    platform::ObjectRef<platform::GameObject> _trialsScreen;
    platform::ObjectRef<platform::GameObject> _evolvecreen;
    platform::ObjectRef<platform::GameObject> _characterScreen;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _showScreenAnimation;
    platform::ObjectRef<platform::TimelineAsset> _idleScreenAnimation;
    platform::ObjectRef<TitleTextAnimation> _animatedTitleStore;
    platform::ObjectRef<TitleTextAnimation> _animatedTitleCharacter;
    platform::ObjectRef<TitleTextAnimation> _animatedTitleTrials;
    platform::ObjectRef<TitleTextAnimation> _animatedTitleEvolve;

    // Plays the entry once, then loops the idle timeline until the screen goes; a cancelled entry
    // ends normally and starts no idle loop. Play has no announcement and shows only the entry.
    platform::Task<> ShowScreen(SelectedBottomHudComponent selectedBottomHudComponent,
                                platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<MetaFeatureUnlockScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
