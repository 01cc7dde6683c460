/*
 * Decides whether an event may show something at a popup placement and runs the reaction when it
 * does. Initialisation builds one limit record per configured placement, backed by the event's
 * state bag; queries check the event's lifecycle, then the display callback, then that record.
 * Triggering repeats the query, charges the record and only then calls the injected task.
 */
#include "SellX/SellXSystem/PopupPlacementEventModule.h"

#include "platform/Exceptions.h"

#include "DataSource/SellX/SellXUtility.h"
#include "SellX/SellXSystem/SellXEvent.h"

namespace quorvex {

using Lifecycle = SellXEventState::LifecycleState;

// The owner is held as a plain pointer and must outlive the module; its lifecycle and state bag
// are read through it.
PopupPlacementEventModule::PopupPlacementEventModule(SellXEvent& owner, std::shared_ptr<SellXTimeHandler> timeHandler,
                                                     ProcessPlacement processPlacementTask, CanDisplayPlacement canDisplayPlacement)
    : _owner(&owner),
      _timeHandler(std::move(timeHandler)),
      _processPlacementTask(std::move(processPlacementTask)),
      _canDisplayPlacement(std::move(canDisplayPlacement)) {}

void PopupPlacementEventModule::InitializeData(const SellX_Event& data) {
    // Initialising again starts from an empty map, so only a repeat within the same data counts as
    // a duplicate.
    _placementLocks.clear();
    for (const SellX_PopupPlacement& entry : data.PopupPlacements) {
        const PopupPlacement placement = SellXUtility::GetPlacementType(entry.PlacementType.value_or(""));
        if (_placementLocks.count(placement) != 0)
            throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                              std::string(SellXUtility::PlacementName(placement)));
        _placementLocks.emplace(placement, std::make_unique<SellXPopupPlacement>(_owner->GetEventStateBag(), placement, _timeHandler,
                                                                                entry.Cooldown, entry.LimitSession, entry.LimitLifetime));
    }
}

void PopupPlacementEventModule::OnRestart() {
    for (auto& [placement, lock] : _placementLocks) lock->Reset();
}

// With filterForStartedEvents false, an event that has not started yet can also be interested; one
// that is ending or has ended never is.
bool PopupPlacementEventModule::IsInterestedInPlacement(PopupPlacement placement, bool filterForStartedEvents) const {
    const Lifecycle lifecycle = _owner->LifecycleSate();
    if (lifecycle == Lifecycle::WillEnd || lifecycle == Lifecycle::Ended) return false;
    if (_canDisplayPlacement && !_canDisplayPlacement(placement)) return false;
    if (filterForStartedEvents && lifecycle != Lifecycle::Started) return false;
    auto found = _placementLocks.find(placement);
    // A configured placement is decided by its limits alone; the virtual hook is asked only about
    // placements without a record.
    if (found != _placementLocks.end()) return found->second->CanTrigger();
    return OnIsInterestedInPlacement(placement);
}

platform::Task<std::shared_ptr<ISellXEventReaction>> PopupPlacementEventModule::TriggerPlacement(PopupPlacement placement,
                                                                                                platform::CancellationToken cancellationToken) {
    auto found = _placementLocks.find(placement);
    // A record is required as well, so a placement accepted only by the hook yields null here.
    if (!IsInterestedInPlacement(placement, true) || found == _placementLocks.end()) co_return nullptr;
    std::string name(SellXUtility::PlacementName(placement));
    // Charged before the await, so a second trigger arriving while the first still runs already
    // sees the used limit.
    found->second->SetTriggered();
    co_return co_await _processPlacementTask(placement, std::move(name), cancellationToken);
}

int32_t PopupPlacementEventModule::GetPlacementLifetimeTriggersCount(PopupPlacement placement) const {
    auto found = _placementLocks.find(placement);
    return found == _placementLocks.end() ? 0 : found->second->TriggersLifetime();
}

}  // namespace quorvex
