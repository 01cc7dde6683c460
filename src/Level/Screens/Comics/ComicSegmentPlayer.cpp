/*
 * Plays comic timelines on a single director and keeps one sound in step with them. PlaySegment
 * stops the previous sound, records the new index, starts timeline and sound, and returns a task
 * that waits on the director. SkipCurrentSegment stops that same director, which also lets the
 * pending wait finish. _currentIndex links these calls, since it tells StopCurrentSound which
 * sound to end.
 */
#include "Level/Screens/Comics/ComicSegmentPlayer.h"

#include <memory>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

// Takes the shared pointer by value so the player, and the director reference it holds, stays
// alive while the coroutine is suspended.
platform::Task<> WaitWhileDirectorPlays(std::shared_ptr<ComicSegmentPlayer> self,
                                        platform::CancellationToken cancellationToken) {
    auto wait = platform::WaitWhilePlaying(self->_playableDirector, cancellationToken);
    co_await wait;
}

}  // namespace

void ComicSegmentPlayer::SetupForOverlay(platform::Transform* overlay) {
    transform()->SetParent(overlay, false);
    // Scale and position are local, so they are reset after the parent change to be relative to
    // the overlay.
    transform()->SetLocalScale(platform::Vector3::one());
    if (auto* rect = _screenRectTransform.Get()) rect->SetLocalPosition(platform::Vector3::zero());
}

platform::Task<> ComicSegmentPlayer::PlaySegment(int32_t index, platform::CancellationToken cancellationToken) {
    // A rejected index leaves the running segment, its sound and _currentIndex untouched. With
    // four segments, 4 and -1 both return here.
    if (index < 0 || index >= GetSegmentsCount()) return platform::Task<>::Completed();
    // Must come before the index changes: afterwards it would stop the new segment's sound and
    // leave the old one running.
    StopCurrentSound();
    _currentIndex = index;
    if (auto* director = _playableDirector.Get()) {
        // Without holding or looping, the director stops at the end of the timeline, which is what
        // the returned wait needs to finish.
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->Play(_timelineAssets[static_cast<size_t>(index)].Get());
    }
    // With five timelines and three sounds, segments 3 and 4 play silently.
    if (static_cast<size_t>(index) < _sounds.size()) PlaySound(_sounds[static_cast<size_t>(index)]);
    return WaitWhileDirectorPlays(KeepAlive<ComicSegmentPlayer>(), std::move(cancellationToken));
}

bool ComicSegmentPlayer::IsSegmentPlaying() const { return platform::PlayableDirector::IsPlaying(_playableDirector); }

void ComicSegmentPlayer::SkipCurrentSegment() {
    auto* director = _playableDirector.Get();
    if (!director || director->IsDestroyed()) return;
    StopCurrentSound();
    if (director->playableAsset()) {
        // Moving the time does not draw by itself; Evaluate applies the final pose, and it has to
        // happen before Stop.
        director->SetTime(director->duration());
        director->Evaluate();
    }
    director->Stop();
}

void ComicSegmentPlayer::StopCurrentSound() {
    // The index is -1 until a segment has started, so the first PlaySegment stops nothing.
    if (_currentIndex >= 0 && static_cast<size_t>(_currentIndex) < _sounds.size()) {
        StopSound(_sounds[static_cast<size_t>(_currentIndex)]);
    }
}

void ComicSegmentPlayer::DescribeFields(platform::Fields<ComicSegmentPlayer>& fields) {
    // Subclasses get these four entries through Inherit, so a field added here reaches all the
    // comic screens below.
    fields.Add("_screenRectTransform", &ComicSegmentPlayer::_screenRectTransform)
        .Add("_playableDirector", &ComicSegmentPlayer::_playableDirector)
        .Add("_timelineAssets", &ComicSegmentPlayer::_timelineAssets)
        .Add("_sounds", &ComicSegmentPlayer::_sounds);
}

void DeathComicScreen::DescribeFields(platform::Fields<DeathComicScreen>& fields) { fields.Inherit<ComicSegmentPlayer>(); }
void WinComicScreen::DescribeFields(platform::Fields<WinComicScreen>& fields) { fields.Inherit<ComicSegmentPlayer>(); }
void WinComicScreen4::DescribeFields(platform::Fields<WinComicScreen4>& fields) { fields.Inherit<ComicSegmentPlayer>(); }
void IntroCutsceneScreen::DescribeFields(platform::Fields<IntroCutsceneScreen>& fields) {
    fields.Inherit<ComicSegmentPlayer>();
}

PLATFORM_REGISTER_TYPE(DeathComicScreen)
PLATFORM_REGISTER_TYPE(WinComicScreen)
PLATFORM_REGISTER_TYPE(WinComicScreen4)
PLATFORM_REGISTER_TYPE(IntroCutsceneScreen)

}  // namespace quorvex
