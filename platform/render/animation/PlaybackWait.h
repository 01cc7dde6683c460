#pragma once

#include <functional>

#include "platform/render/animation/PlayableDirector.h"
#include "platform/runtime/Phase.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace platform {

// Whether a player (timeline, animator, clip player, particle system) gets on with what it plays:
// it is there, not destroyed, and enabled on an object active in the scene. The Animation step
// leaves any other alone, so its time stands still and a wait for its end would never end.
bool CanAdvance(const Component* player);
template <typename T>
bool CanAdvance(const ObjectRef<T>& player) {
    return CanAdvance(player.Get());
}

// The director plays (PlayableDirector::IsPlaying) and can advance: the condition of a wait for a
// timeline's end that ends once the timeline is done, hidden with its object, switched off or gone.
bool IsAdvancing(const PlayableDirector* director);
inline bool IsAdvancing(const ObjectRef<PlayableDirector>& director) { return IsAdvancing(director.Get()); }

// Waits while `playing` holds and the player can advance. Polled as WaitWhile is, first at the
// next run of the phase; `playing` is asked only of a player that can advance. A cancelled token
// ends it cancelled, as every wait. Tokens are borrowed or held as by the waits of platform/tasks.
detail::PredicateWait WaitWhilePlaying(ObjectRef<Component> player, std::function<bool()> playing, Phase phase,
                                       detail::WaitToken token = {});
detail::PredicateWait WaitWhilePlaying(ObjectRef<Component> player, std::function<bool()> playing,
                                       detail::WaitToken token);

// Waits while the director is advancing (IsAdvancing).
detail::PredicateWait WaitWhilePlaying(ObjectRef<PlayableDirector> director, Phase phase, detail::WaitToken token = {});
detail::PredicateWait WaitWhilePlaying(ObjectRef<PlayableDirector> director, detail::WaitToken token);

// The same as a loop that tests at the call and then after each NextFrame (Update): `playing` at
// the call, `playing` and CanAdvance after each frame. A player hidden or switched off at the call
// may still be switched on before the next frame (a pooled object reset while inactive), so the
// call does not end the wait for that. Without `playing`, the director's own IsPlaying.
Task<> WaitWhilePlayingEachFrame(ObjectRef<Component> player, std::function<bool()> playing, CancellationToken token);
Task<> WaitWhilePlayingEachFrame(ObjectRef<PlayableDirector> director, CancellationToken token);

}  // namespace platform
