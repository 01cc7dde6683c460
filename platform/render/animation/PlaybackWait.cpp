#include "platform/render/animation/PlaybackWait.h"

#include <utility>

#include "platform/scene/GameObject.h"

namespace platform {

bool CanAdvance(const Component* player) {
    if (!player || !player->isActiveAndEnabled()) return false;
    const GameObject* object = player->gameObject();
    return object && object->isInScene();
}

bool IsAdvancing(const PlayableDirector* director) { return PlayableDirector::IsPlaying(director) && CanAdvance(director); }

detail::PredicateWait WaitWhilePlaying(ObjectRef<Component> player, std::function<bool()> playing, Phase phase,
                                       detail::WaitToken token) {
    return WaitWhile([player = std::move(player), playing = std::move(playing)] { return CanAdvance(player) && playing(); },
                     phase, std::move(token));
}

detail::PredicateWait WaitWhilePlaying(ObjectRef<Component> player, std::function<bool()> playing,
                                       detail::WaitToken token) {
    return WaitWhilePlaying(std::move(player), std::move(playing), Phase::Update, std::move(token));
}

detail::PredicateWait WaitWhilePlaying(ObjectRef<PlayableDirector> director, Phase phase, detail::WaitToken token) {
    return WaitWhile([director = std::move(director)] { return IsAdvancing(director); }, phase, std::move(token));
}

detail::PredicateWait WaitWhilePlaying(ObjectRef<PlayableDirector> director, detail::WaitToken token) {
    return WaitWhilePlaying(std::move(director), Phase::Update, std::move(token));
}

Task<> WaitWhilePlayingEachFrame(ObjectRef<Component> player, std::function<bool()> playing, CancellationToken token) {
    if (!playing()) co_return;
    do co_await NextFrame(Phase::Update, token);
    while (CanAdvance(player) && playing());
}

Task<> WaitWhilePlayingEachFrame(ObjectRef<PlayableDirector> director, CancellationToken token) {
    ObjectRef<Component> player = director;
    return WaitWhilePlayingEachFrame(
        std::move(player), [director = std::move(director)] { return PlayableDirector::IsPlaying(director); },
        std::move(token));
}

}  // namespace platform
