#pragma once

#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Hub/Secrets/SecretPopupFlow.h"

namespace quorvex {

class SecretsScreen;

struct GameStateSecretsContext {};

// The hub popup that lists every secret: a riddle per secret (its hint until found, then its
// solution) and a totem per found secret. The rows are built once per visit; it changes nothing.
class GameStateSecrets final : public GameStateBase<GameStateSecretsContext> {
public:
    using Context = GameStateSecretsContext;

    explicit GameStateSecrets(SecretPopupServices services) : _popup(std::move(services)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> Present(platform::CancellationToken token);
    platform::Task<> ShowAndWait(platform::CancellationToken token);
    void FillLists(SecretsScreen& screen);
    platform::Task<bool> ProcessUserInput(std::string buttonName, platform::CancellationToken token);

    SecretPopupFlow _popup;
    platform::ObjectRef<SecretsScreen> _secretsScreen;
};

}  // namespace quorvex
