#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/ContainerBuilder.h"

#include "Data/PlayerRecords/PlayerState.h"
#include "Game/PlayerState/IStartupProfile.h"
#include "Game/PlayerState/PlayerStateSystem.h"

namespace quorvex {

// The start-up's profile queries over the player-state system; the language stays an ISO code
// and the whole record is read and replaced through the system's own requests.
class PlayerStateStartupProfile final : public IStartupProfile {
public:
    static void Register(platform::ContainerBuilder& builder);

    explicit PlayerStateStartupProfile(std::shared_ptr<PlayerStateSystem> system) : _system(std::move(system)) {}
    bool GetIsNewProfile() override { return _system->GetIsNewProfile(); }
    bool HasPlayerChosenFileSave() override { return _system->HasPlayerChosenFileSave(); }
    void SetPlayerChosenFileSave(bool chosen) override { _system->SetPlayerChosenFileSave(chosen); }
    int32_t GetTotalChapterAttempts() override { return _system->GetTotalChapterAttempts(); }
    int32_t GetCurrentLiveChapter() override { return _system->GetCurrentLiveChapter(); }
    std::string GetActiveLanguage() override { return _system->State().currentSelectedLanguage; }
    PlayerState GetState() override { return _system->State(); }
    void OverwriteState(const PlayerState& state) override;

private:
    std::shared_ptr<PlayerStateSystem> _system;
};

}  // namespace quorvex
