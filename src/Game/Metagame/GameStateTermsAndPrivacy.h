#pragma once

#include <memory>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Game/Player/IPlayerStateSystem.h"

namespace quorvex {

// The terms-and-privacy popup of the social features: without its screen the terms count as
// accepted when it is shown.
struct GameStateTermsAndPrivacyContext {};

class GameStateTermsAndPrivacy final : public GameStateBase<GameStateTermsAndPrivacyContext> {
public:
    using Context = GameStateTermsAndPrivacyContext;
    explicit GameStateTermsAndPrivacy(std::shared_ptr<IPlayerStateSystem> playerStateSystem)
        : _playerStateSystem(std::move(playerStateSystem)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
};

}  // namespace quorvex
