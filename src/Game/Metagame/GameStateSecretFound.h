/*
 * Defines a state that receives a secret's id through its context and passes it to two request
 * handlers, one for the player state and one for analytics. The state shares ownership of both
 * handlers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GameManager/GameStateBase.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/PlayerState/Secrets.h"

namespace quorvex {

// The hub's popup of a newly found secret: without its screen it stores the secret and reports
// "pop_up_secret_found".
struct GameStateSecretFoundContext {
    int32_t secretId = 0;
    std::string ToString() const { return "secret " + std::to_string(secretId); }
};

class GameStateSecretFound final : public GameStateBase<GameStateSecretFoundContext> {
public:
    using Context = GameStateSecretFoundContext;
    using SetSecretsHandler = platform::IRequestHandler<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse>;
    using ReportHandler = platform::IRequestHandler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
    // Both handlers must be non-null, since OnRun calls through them without checking.
    GameStateSecretFound(std::shared_ptr<SetSecretsHandler> setSecrets, std::shared_ptr<ReportHandler> report)
        : _setSecrets(std::move(setSecrets)), _report(std::move(report)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    // Suspending and resuming need no work, because OnRun finishes within its own call and leaves
    // nothing running.
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<SetSecretsHandler> _setSecrets;
    std::shared_ptr<ReportHandler> _report;
};

}  // namespace quorvex
