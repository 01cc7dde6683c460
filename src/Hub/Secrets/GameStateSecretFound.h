#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Hub/Secrets/SecretPopupFlow.h"

namespace quorvex {

class SecretFoundScreen;

struct GameStateSecretFoundContext {
    int32_t secretId = 0;
    std::string ToString() const { return "secret " + std::to_string(secretId); }
};

// The popup of a newly found secret, pushed by the level and the character system. It records the
// secret before it shows anything, so a cancelled popup still counts it; a secret already found
// shows nothing.
class GameStateSecretFound final : public GameStateBase<GameStateSecretFoundContext> {
public:
    using Context = GameStateSecretFoundContext;

    explicit GameStateSecretFound(SecretPopupServices services) : _popup(std::move(services)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Present(platform::CancellationToken token);
    // Show, then the clicks until one closes.
    platform::Task<> ShowAndWait(const SecretData& secret, platform::CancellationToken token);
    platform::Task<> Close(platform::CancellationToken token);
    platform::Task<bool> ProcessUserInput(std::string buttonName, platform::CancellationToken token);
    void PlaySound(const char* id, platform::CancellationToken token);

    SecretPopupFlow _popup;
    platform::ObjectRef<SecretFoundScreen> _secretFoundScreen;
};

}  // namespace quorvex
