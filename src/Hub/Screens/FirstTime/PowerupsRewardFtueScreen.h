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

// The card a new player sees before each of the two automatic first matches: a title with one of
// the two reward power-ups, then that power-up's explanation. Which power-up shows is only what
// the caller set; the hub waits for the taps in between.
class PowerupsRewardFtueScreen : public MenuScreen {
public:
    PowerupsRewardFtueScreen() = default;
    PowerupsRewardFtueScreen(const PowerupsRewardFtueScreen& other) = default;

    platform::ObjectRef<platform::GameObject> _animatedTitle;
    platform::ObjectRef<platform::GameObject> _darkBackground;
    platform::ObjectRef<platform::GameObject> _tapToContinueText;
    platform::ObjectRef<platform::GameObject> _firstText;
    platform::ObjectRef<platform::GameObject> _secondText;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _openScreenTimeline;
    platform::ObjectRef<platform::TimelineAsset> _closeScreenTimeline;
    platform::ObjectRef<platform::TimelineAsset> _textIntroTimeline;
    platform::ObjectRef<platform::TimelineAsset> _textOutroTimeline;
    platform::ObjectRef<platform::GameObject> _firstPowerupObject;
    platform::ObjectRef<platform::GameObject> _secondPowerupObject;

    void ResetAll();
    void SetPowerupStates(bool showFirst, bool showSecond);
    platform::Task<> ShowScreen(platform::CancellationToken cancellationToken);
    // A cancellation during the open wait leaves the title, backdrop and hint off.
    platform::Task<> ShowImmediate(platform::CancellationToken cancellationToken);
    // A cancellation during the close wait leaves the screen on.
    platform::Task<> HideScreen(platform::CancellationToken cancellationToken);
    // Showing a text takes the title and its power-up away; false brings them back. Not cancellable.
    platform::Task<> EnableFirstText(bool shouldEnable, bool isFirstText);

    static void DescribeFields(platform::Fields<PowerupsRewardFtueScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}

private:
    // Gives the director the timeline, plays it and returns its length in seconds.
    double PlayTimeline(const platform::ObjectRef<platform::TimelineAsset>& timeline);
};

}  // namespace quorvex
