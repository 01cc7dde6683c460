#pragma once

#include <memory>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "UI/Screens/MenuScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The star popup: an entry animation, then an idle animation looped until the screen goes.
class RateUsScreen : public MenuScreen {
public:
    RateUsScreen() = default;
    // A clone gets its own destroy source when it is created.
    RateUsScreen(const RateUsScreen& other)
        : MenuScreen(other),
          _rateUsDirector(other._rateUsDirector),
          _onStartTimeline(other._onStartTimeline),
          _continuousTimeline(other._continuousTimeline) {}

    platform::ObjectRef<platform::PlayableDirector> _rateUsDirector;
    platform::ObjectRef<platform::TimelineAsset> _onStartTimeline;
    platform::ObjectRef<platform::TimelineAsset> _continuousTimeline;

    // Ends after the entry animation, or at once when it is cancelled; the idle loop runs on
    // without being waited for, and only when the entry was not cancelled.
    platform::Task<> Show(platform::CancellationToken token);
    // At once, silently.
    void Hide(platform::CancellationToken token);
    void HideImmediate();
    // Ends when the director is gone or no longer plays.
    platform::Task<> PlayTimeline(platform::TimelineAsset* timeline, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<RateUsScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override;

private:
    std::shared_ptr<platform::CancellationTokenSource> _destroyCts;
};

}  // namespace quorvex
