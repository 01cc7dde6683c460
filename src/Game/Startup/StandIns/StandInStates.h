#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/PostGameData.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Messages/Analytics/Reporting.h"
#include "Messages/PlayerState/Secrets.h"
#include "platform/messaging/IRequestHandler.h"
#include "Game/GameManager/GameStateBase.h"

// The hub state, whose subsystem is not built yet: it says where the player landed and ends, so a
// headless run can tell where the level or start-up left the player.
namespace quorvex {

struct GameStateMetagameContext {
    // What the level hands over when it returns to the hub; empty from start-up.
    std::optional<PostGameData> postGameData;
    std::string ToString() const { return postGameData ? "hub after a level" : "hub"; }
};

class GameStateMetagame final : public GameStateBase<GameStateMetagameContext> {
public:
    using Context = GameStateMetagameContext;
    using Observer = std::function<void(const std::optional<PostGameData>&)>;
    GameStateMetagame() = default;
    explicit GameStateMetagame(Observer onEntered) : _onEntered(std::move(onEntered)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    Observer _onEntered;
};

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
    GameStateSecretFound(std::shared_ptr<SetSecretsHandler> setSecrets, std::shared_ptr<ReportHandler> report)
        : _setSecrets(std::move(setSecrets)), _report(std::move(report)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<SetSecretsHandler> _setSecrets;
    std::shared_ptr<ReportHandler> _report;
};

}  // namespace quorvex
