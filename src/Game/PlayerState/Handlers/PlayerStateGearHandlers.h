/*
 * Declares the handler for a player's gear: records are added, removed, levelled and looked up,
 * and each gear type has an equipped id. Callers either use the named methods directly or send one
 * of seven request types, where the type of the request selects the Invoke overload. Both routes
 * work on the same player record, reached through the reference given to the constructor.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "Data/Gear/GearType.h"
#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Messages/PlayerState/Gear.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

// The owned gear records and the seven equipped slots.
class PlayerStateGearHandlers final
    : public platform::IRequestHandler<PlayerStateAddGearDataRequest, PlayerStateAddGearDataResponse>,
      public platform::IRequestHandler<PlayerStateRemoveGearDataRequest, PlayerStateRemoveGearDataResponse>,
      public platform::IRequestHandler<PlayerStateUpdateEquippedGearRequest, PlayerStateUpdateEquippedGearResponse>,
      public platform::IRequestHandler<PlayerStateGetEquippedGearIdRequest, PlayerStateGetEquippedGearIdResponse>,
      public platform::IRequestHandler<PlayerStateGetSpecificGearRequest, PlayerStateGetSpecificGearResponse>,
      public platform::IRequestHandler<PlayerStateGetRandomGearRequest, PlayerStateGetRandomGearResponse>,
      public platform::IRequestHandler<PlayerStateGetAllGearsRequest, PlayerStateGetAllGearsResponse> {
public:
    // The record is kept by reference and must outlive this object, while the publisher is shared
    // and moved into place.
    PlayerStateGearHandlers(IPlayerStateRecord& system,
                            std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher)
        : _system(system), _questTrackingPublisher(std::move(questTrackingPublisher)) {}

    // The records of known models only; the others stay stored, out of sight.
    std::vector<PlayerStateGearData> GetGearData() const;
    // Returns a copy, so changing the result does not change the stored record; GetEquippedGear is
    // the variant that avoids the copy.
    PlayerStateGearData GetSpecificGear(const std::string& id) const;
    PlayerStateGearData AddGearData(PlayerStateGearData gearData);
    void RemoveBananaGunData(const std::string& gearAssetId);
    void RemoveGearData(const std::string& gearId);
    void UpdateGearLevel(const PlayerStateGearData& gearData);
    void ResetGearLevel(const PlayerStateGearData& gearData);
    // A result that holds a value can still mean that no gear is equipped: GetEquippedGear treats
    // an empty id and "none" alike.
    std::optional<std::string> GetEquippedGearId(GearType gearType) const;
    // GetSpecificGear of GetEquippedGearId without a copy: null where that id reads empty or
    // "none", the shared default record where no owned gear has it.
    const PlayerStateGearData* GetEquippedGear(GearType gearType) const;
    void UpdateEquippedGearId(GearType gearType, const std::string& newAssetId);
    PlayerStateGearData GetRandomWeapon();

    PlayerStateAddGearDataResponse Invoke(const PlayerStateAddGearDataRequest& request) override;
    PlayerStateRemoveGearDataResponse Invoke(const PlayerStateRemoveGearDataRequest& request) override;
    PlayerStateUpdateEquippedGearResponse Invoke(const PlayerStateUpdateEquippedGearRequest& request) override;
    PlayerStateGetEquippedGearIdResponse Invoke(const PlayerStateGetEquippedGearIdRequest& request) override;
    PlayerStateGetSpecificGearResponse Invoke(const PlayerStateGetSpecificGearRequest& request) override;
    PlayerStateGetRandomGearResponse Invoke(const PlayerStateGetRandomGearRequest& request) override;
    PlayerStateGetAllGearsResponse Invoke(const PlayerStateGetAllGearsRequest& request) override;

private:
    // Declared without a body, so it can be instantiated only where its definition is visible;
    // being private, it serves this class's own methods.
    template <typename Match>
    void RemoveFirst(Match match);

    // Not owned.
    IPlayerStateRecord& _system;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> _questTrackingPublisher;
};

}  // namespace quorvex
