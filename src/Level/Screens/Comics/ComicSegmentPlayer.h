#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/Screens/MenuScreen.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// A comic: timelines played one at a time on one director, each with the sound of the same
// index (the sound list may be shorter). The comic screens differ only in their templates.
class ComicSegmentPlayer : public MenuScreen {
public:
    ComicSegmentPlayer() = default;
    ComicSegmentPlayer(const ComicSegmentPlayer& other) = default;

    platform::ObjectRef<platform::RectTransform> _screenRectTransform;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    std::vector<platform::ObjectRef<platform::TimelineAsset>> _timelineAssets;
    std::vector<std::string> _sounds;

    void SetupForOverlay(platform::Transform* overlay);
    int32_t GetSegmentsCount() const { return static_cast<int32_t>(_timelineAssets.size()); }
    // Completes at once for an index outside the list; otherwise ends when the segment's timeline
    // has stopped, as cancelled when the token is.
    platform::Task<> PlaySegment(int32_t index, platform::CancellationToken cancellationToken);
    bool IsSegmentPlaying() const;
    // Shows the current segment's last frame and stops it.
    void SkipCurrentSegment();

    int32_t currentIndex() const { return _currentIndex; }

    static void DescribeFields(platform::Fields<ComicSegmentPlayer>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    void StopCurrentSound();

    int32_t _currentIndex = -1;
};

class DeathComicScreen final : public ComicSegmentPlayer {
public:
    static void DescribeFields(platform::Fields<DeathComicScreen>& fields);
};

class WinComicScreen final : public ComicSegmentPlayer {
public:
    static void DescribeFields(platform::Fields<WinComicScreen>& fields);
};

class WinComicScreen4 final : public ComicSegmentPlayer {
public:
    static void DescribeFields(platform::Fields<WinComicScreen4>& fields);
};

class IntroCutsceneScreen final : public ComicSegmentPlayer {
public:
    static void DescribeFields(platform::Fields<IntroCutsceneScreen>& fields);
};

}  // namespace quorvex
