#pragma once

#include "UI/Screens/MenuScreen.h"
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

// One of the two first-time messages of the first two levels. Shown while the level is paused,
// so its timelines and waits run on unscaled time. Starts hidden.
class FtueMessageScreen : public MenuScreen {
public:
    FtueMessageScreen() = default;
    FtueMessageScreen(const FtueMessageScreen& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::GameObject> _firstMessage;
    platform::ObjectRef<platform::GameObject> _secondMessage;
    platform::ObjectRef<platform::TimelineAsset> _firstMessageIntro;
    platform::ObjectRef<platform::TimelineAsset> _firstMessageOutro;
    platform::ObjectRef<platform::TimelineAsset> _secondMessageIntro;
    platform::ObjectRef<platform::TimelineAsset> _secondMessageOutro;

    void SetMessage(bool isFirstMessage);
    // Ends after the intro's duration with the screen shown and its opening sound played.
    platform::Task<> Show(bool isFirstMessage, platform::CancellationToken cancellationToken);
    platform::Task<> Hide(bool isFirstMessage, platform::CancellationToken cancellationToken);
    void HideImmediate();

    static void DescribeFields(platform::Fields<FtueMessageScreen>& fields);

protected:
    void OnAwake() override { HideImmediate(); }
    void OnDestroying() override {}

private:
    platform::Task<> PlayUnscaled(platform::TimelineAsset* timeline, platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
