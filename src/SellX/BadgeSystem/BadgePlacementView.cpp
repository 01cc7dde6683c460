/*
 * Switches the badge layer on and off, either at once or with a timeline that callers can await.
 * In an animated switch _isVisible turns as soon as the switch starts, while _isInView turns true
 * only when a show has finished and false as soon as a hide begins. Show, Hide and the animated
 * calls first cancel the wait of the switch before, so an old one cannot overwrite the state of a
 * newer one.
 */
#include "SellX/BadgeSystem/BadgePlacementView.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// Copies the scene references only. The state flags and the pending cancellation keep their
// in-class defaults, so the copy has no tie to a switch running on the source. A new reference
// field has to be added here by hand and in DescribeFields.
BadgePlacementView::BadgePlacementView(const BadgePlacementView& other)
    : Component(other),
      _playableDirector(other._playableDirector),
      _badgesRoot(other._badgesRoot),
      _badgeOverlayParent(other._badgeOverlayParent),
      _showTimeline(other._showTimeline),
      _hideTimeline(other._hideTimeline),
      _metagameRoot(other._metagameRoot),
      _leftBadges(other._leftBadges),
      _rightBadges(other._rightBadges),
      _saleBadges(other._saleBadges),
      _bottomRightBadges(other._bottomRightBadges),
      _bottomLeftBadges(other._bottomLeftBadges),
      _topRightBadges(other._topRightBadges),
      _topLeftBadges(other._topLeftBadges) {}

void BadgePlacementView::DescribeFields(platform::Fields<BadgePlacementView>& fields) {
    fields.Add("_playableDirector", &BadgePlacementView::_playableDirector);
    fields.Add("_badgesRoot", &BadgePlacementView::_badgesRoot);
    fields.Add("_badgeOverlayParent", &BadgePlacementView::_badgeOverlayParent);
    fields.Add("_showTimeline", &BadgePlacementView::_showTimeline);
    fields.Add("_hideTimeline", &BadgePlacementView::_hideTimeline);
    fields.Add("_metagameRoot", &BadgePlacementView::_metagameRoot);
    fields.Add("_leftBadges", &BadgePlacementView::_leftBadges);
    fields.Add("_rightBadges", &BadgePlacementView::_rightBadges);
    fields.Add("_saleBadges", &BadgePlacementView::_saleBadges);
    fields.Add("_bottomRightBadges", &BadgePlacementView::_bottomRightBadges);
    fields.Add("_bottomLeftBadges", &BadgePlacementView::_bottomLeftBadges);
    fields.Add("_topRightBadges", &BadgePlacementView::_topRightBadges);
    fields.Add("_topLeftBadges", &BadgePlacementView::_topLeftBadges);
}

PLATFORM_REGISTER_TYPE(BadgePlacementView)

void BadgePlacementView::CancelSwitch() {
    if (_switchVisibilityCancellation) _switchVisibilityCancellation->Cancel();
    _switchVisibilityCancellation.reset();
}

void BadgePlacementView::SetRootActive(bool active) {
    if (auto* root = _badgesRoot.Get()) root->SetActive(active);
}

void BadgePlacementView::Show() {
    // Cancelling first matters when a hide is still playing: its wait then ends as cancelled and
    // does not switch the root off after this call.
    CancelSwitch();
    SetRootActive(true);
    _isVisible = true;
    _isInView = true;
}

void BadgePlacementView::Hide() {
    CancelSwitch();
    SetRootActive(false);
    _isVisible = false;
    _isInView = false;
}

platform::Transform* BadgePlacementView::GetPlacementRoot(BadgePlacement placement) const {
    switch (placement) {
        case BadgePlacement::Left: return _leftBadges.Get();
        case BadgePlacement::Right: return _rightBadges.Get();
        case BadgePlacement::Sale: return _saleBadges.Get();
        case BadgePlacement::BottomLeft: return _bottomLeftBadges.Get();
        case BadgePlacement::BottomRight: return _bottomRightBadges.Get();
        case BadgePlacement::TopLeft: return _topLeftBadges.Get();
        case BadgePlacement::TopRight: return _topRightBadges.Get();
    }
    return nullptr;
}

std::optional<std::string> BadgePlacementView::GetPlacementContext(BadgePlacement placement) const {
    if (!BadgePlacementNames.Find(placement)) return std::nullopt;
    return std::string("GameStateMetagame");
}

bool BadgePlacementView::PlayTimeline(platform::TimelineAsset* timeline) {
    auto* director = _playableDirector.Get();
    if (!director || !timeline) return false;
    // The rewind runs before the asset is swapped, so it is the outgoing timeline that is
    // evaluated at its start. When the same timeline is already loaded, its time is not touched
    // here.
    if (director->playableAsset() != timeline) {
        director->SetTime(0);
        director->Evaluate();
    }
    director->SetPlayableAsset(timeline);
    director->Play();
    return true;
}

platform::Task<bool> BadgePlacementView::WaitWhilePlaying(platform::CancellationToken token) {
    platform::CancellationTokenSource switchCts;
    // Stored in the member so that CancelSwitch can end this wait. Callers run CancelSwitch
    // beforehand, as this assignment replaces the previous source without cancelling it.
    _switchVisibilityCancellation = switchCts;
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({switchCts.Token(), token});
    platform::ObjectRef<platform::PlayableDirector> player = _playableDirector;
    auto whilePlaying = platform::WaitWhilePlaying(player, platform::Phase::Update, linked.Token());
    const bool cancelled = co_await platform::SuppressCancellationThrow(std::move(whilePlaying));
    // The second test covers a cancellation that arrives just as the timeline ends: the wait may
    // then finish normally, yet the switch no longer counts.
    co_return !cancelled && !linked.IsCancellationRequested();
}

platform::Task<> BadgePlacementView::ShowAllAnimated(platform::CancellationToken token) {
    // A show that is still playing counts as visible too, so a second call returns at once without
    // waiting for the first.
    if (_isVisible) co_return;
    CancelSwitch();
    SetRootActive(true);
    _isVisible = true;
    PlayTimeline(_showTimeline.Get());
    // The view can be destroyed while the coroutine is suspended. The reference is taken before
    // the wait and tested after it, so no member of a destroyed view is touched.
    platform::ObjectRef<BadgePlacementView> self(this);
    const bool ended = co_await WaitWhilePlaying(token);
    if (ended && self.Get()) {
        _isVisible = true;
        _isInView = true;
    }
}

platform::Task<> BadgePlacementView::HideAllAnimated(platform::CancellationToken token) {
    if (!_isVisible) co_return;
    _isInView = false;
    CancelSwitch();
    _isVisible = false;
    PlayTimeline(_hideTimeline.Get());
    platform::ObjectRef<BadgePlacementView> self(this);
    const bool ended = co_await WaitWhilePlaying(token);
    // A cancelled hide leaves the root as it was, active.
    if (ended && self.Get()) SetRootActive(false);
}

// Evaluate applies the end pose without starting playback, so there is nothing to await. Without a
// director or a timeline the pose stays as it is.
void BadgePlacementView::JumpToEnd(platform::TimelineAsset* timeline) {
    auto* director = _playableDirector.Get();
    if (!director || !timeline) return;
    director->SetPlayableAsset(timeline);
    director->SetTime(timeline->duration);
    director->Evaluate();
}

void BadgePlacementView::TeleportInside() {
    JumpToEnd(_showTimeline.Get());
    SetRootActive(false);
    _isVisible = false;
    _isInView = false;
}

void BadgePlacementView::TeleportOutside() {
    SetRootActive(true);
    _isVisible = true;
    _isInView = true;
    JumpToEnd(_hideTimeline.Get());
}

void BadgePlacementView::SetMetagameVisible(bool visible) {
    // Works on a separate object and leaves both flags alone, so IsVisible can be true while this
    // root is off.
    if (auto* root = _metagameRoot.Get()) root->SetActive(visible);
}

void BadgePlacementView::Dispose() {
    _isVisible = false;
    platform::Object::Destroy(gameObject());
}

}  // namespace quorvex
