/*
 * Runs the trail that links a witch man to the witches. A shared list handed in starts one
 * pointing loop, which waits for a first witch, flies the trail to each active witch in a copy of
 * the list, and repeats on the next frame until the list is empty. _isPointing keeps a second loop
 * from starting beside it, and _pointingCts, cancelled on the change to Dying, ends the running
 * one.
 */
#include "Level/Enemies/Behaviours/EnemyBehaviourWitchMan.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Level/Enemies/Behaviours/EnemyBehaviourWitch.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

void EnemyBehaviourWitchMan::OnStart() {
    EnemyBehaviourMelee::OnStart();
    auto* trail = _witchTrail.Get();
    if (!trail) return;
    // The trail flies on its own, away from the witch man.
    trail->transform()->SetParent(transform()->parent());
    trail->SetSharedMaterial(_trailElementMaterials.At(_elementType).Get());
}

void EnemyBehaviourWitchMan::OnDestroy() {
    EnemyBehaviourMelee::OnDestroy();
    // OnStart moved the trail out from under the witch man, so destroying the witch man does not
    // take the trail along; it has to be destroyed here.
    if (auto* trail = _witchTrail.Get()) platform::Object::Destroy(trail->gameObject());
}

void EnemyBehaviourWitchMan::UpdateListOfActiveWitches(std::shared_ptr<WitchList> listOfActiveWitches) {
    _listOfActiveWitches = std::move(listOfActiveWitches);
    // A running loop reads the list at each pass; replacing its source would leave it beyond the
    // reach of the cancellation at death.
    if (_isPointing) return;
    _pointingCts.emplace();
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({GetLifeToken(), _pointingCts->Token()});
    TaskExtensions::Forget(platform::SuppressCancellationThrow(StartPointingWitch(linked.Token())),
                           "EnemyBehaviourWitchMan1");
}

void EnemyBehaviourWitchMan::OnStateChanged(State state) {
    EnemyBehaviourMelee::OnStateChanged(state);
    if (state == State::Dying && _pointingCts) _pointingCts->Cancel();
}

platform::Task<> EnemyBehaviourWitchMan::StartPointingWitch(platform::CancellationToken token) {
    if (_isPointing) co_return;
    _isPointing = true;
    const auto self = KeepAlive<EnemyBehaviourWitchMan>();
    try {
        while (!_listOfActiveWitches || _listOfActiveWitches->empty()) co_await platform::NextFrame(token);
        while (!token.IsCancellationRequested() && _listOfActiveWitches && !_listOfActiveWitches->empty()) {
            // The enemy system adds and removes witches in its list while the trail flies.
            const WitchList witches = *_listOfActiveWitches;
            for (const auto& ref : witches) {
                if (token.IsCancellationRequested()) break;
                auto* witch = ref.Get();
                if (!witch || !witch->gameObject()->activeInHierarchy()) continue;
                co_await FlyTrailTo(witch, token);
            }
            // This wait lets a frame pass even when each witch was skipped as inactive; without it
            // such a list would spin here without yielding.
            co_await platform::NextFrame(token);
        }
    } catch (...) {
        // A cancelled wait leaves by exception, so the flag must be cleared on this path too, or
        // no later list could start a loop.
        _isPointing = false;
        throw;
    }
    _isPointing = false;
}

platform::Task<> EnemyBehaviourWitchMan::FlyTrailTo(EnemyBehaviourWitch* witch, const platform::CancellationToken& token) {
    auto* trail = _witchTrail.Get();
    if (!trail) co_return;
    auto* trailTransform = trail->transform();
    trailTransform->SetPosition(transform()->localPosition());
    trail->emitting = true;
    // Cleared after the jump, so no streak is drawn from the previous flight's end.
    trail->Clear();
    trail->gameObject()->SetActive(true);
    // The target is read once per flight, so a witch that moves or dies meanwhile does not bend
    // the path, and its pointer is not used after a wait.
    const platform::Vector3 target = witch->transform()->localPosition();
    // At 2.3 units per gameplay second a witch 4.7 units away is reached after about 2 seconds,
    // when 0.1 remains.
    while (platform::Vector3::Distance(trailTransform->position(), target) > TrailArrivalDistance &&
           !token.IsCancellationRequested()) {
        trailTransform->SetPosition(platform::Vector3::MoveTowards(trailTransform->position(), target,
                                                                   TrailSpeed * GetGameplayDeltaTime()));
        co_await platform::NextFrame(token);
    }
    trail->gameObject()->SetActive(false);
    trail->emitting = false;
    co_await DelayGameplaySeconds(TrailPauseSeconds, token);
}

void EnemyBehaviourWitchMan::DescribeFields(platform::Fields<EnemyBehaviourWitchMan>& fields) {
    using C = EnemyBehaviourWitchMan;
    fields.Inherit<EnemyBehaviourMelee>()
        .Add("_witchTrail", &C::_witchTrail)
        .Add("_trailElementMaterials", &C::_trailElementMaterials);
}

PLATFORM_REGISTER_TYPE(EnemyBehaviourWitchMan)

}  // namespace quorvex
