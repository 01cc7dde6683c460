/*
 * Drives a chest's two timelines through one shared player: an opening that plays once and can be
 * awaited or skipped to its end, and a looping glow. As the player is shared, each animation
 * replaces the other's asset, and both playing methods set the wrap mode themselves.
 */
#include "Shared/Templates/Components/Quests/QuestChest.h"

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

platform::PlayableDirector& PlayerOf(const platform::ObjectRef<platform::PlayableDirector>& reference) {
    platform::PlayableDirector* player = reference.Get();
    if (!player) throw platform::NullReferenceException();
    return *player;
}

}  // namespace

platform::Task<> QuestChest::PlayChestOpenAnimation(platform::CancellationToken cancellationToken) {
    // Held in the coroutine frame, so the chest survives until the wait is over.
    auto self = KeepAlive<QuestChest>();
    platform::PlayableDirector& player = PlayerOf(_timelinePlayer);
    player.Stop();
    // The glow loop leaves the player on Loop; without this reset the opening would repeat and the
    // wait below would not end by itself.
    player.extrapolationMode = platform::DirectorWrapMode::None;
    player.SetPlayableAsset(_chestOpenTimeline.Get());
    player.Play();
    platform::ObjectRef<platform::PlayableDirector> watched = _timelinePlayer;
    auto wait = platform::WaitWhilePlaying(watched, cancellationToken);
    co_await wait;
}

void QuestChest::FastForwardChestOpenAnimation() {
    platform::PlayableDirector& player = PlayerOf(_timelinePlayer);
    player.SetPlayableAsset(_chestOpenTimeline.Get());
    // The asset has to be set first, as the duration depends on it. Evaluate then applies the
    // final pose without playing.
    player.SetTime(player.duration());
    player.Evaluate();
    if (platform::GameObject* glow = _chestGlow.Get()) glow->SetActive(false);
}

void QuestChest::PlayChestGlowAnimationLoop() {
    platform::PlayableDirector& player = PlayerOf(_timelinePlayer);
    player.Stop();
    player.SetPlayableAsset(_chestGlowUnclaimedTimeline.Get());
    player.extrapolationMode = platform::DirectorWrapMode::Loop;
    player.SetTime(0);
    player.Evaluate();
    player.Play();
}

void QuestChest::DescribeFields(platform::Fields<QuestChest>& fields) {
    fields.Add("_timelinePlayer", &QuestChest::_timelinePlayer)
        .Add("_chestOpenTimeline", &QuestChest::_chestOpenTimeline)
        .Add("_chestGlowUnclaimedTimeline", &QuestChest::_chestGlowUnclaimedTimeline)
        .Add("_chestGlow", &QuestChest::_chestGlow);
}

PLATFORM_REGISTER_TYPE(QuestChest)

}  // namespace quorvex
