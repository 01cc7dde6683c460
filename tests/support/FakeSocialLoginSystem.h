#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/Waits.h"

#include "Game/AccountLink/ISocialLoginSystem.h"

namespace fakes {

// The sign-in and cloud-save side, recording what is asked of it. A sign-in is answered by
// `logInAnswer`: at once with `answerNow()` (false when unset), held in `pendingLogIn` until the test
// sets its result, or never, ending only when its token is cancelled. `linked` is whether the account of
// `linkedType` counts as signed in; the conflict check answers `onConflictCheck()`.
class SocialLoginSystem final : public quorvex::ISocialLoginSystem {
public:
    enum class LogInAnswer { Now, Held, Never };

    LogInAnswer logInAnswer = LogInAnswer::Now;
    std::function<bool()> answerNow;
    std::optional<platform::TaskCompletionSource<bool>> pendingLogIn;
    bool linked = false;
    quorvex::SocialLoginType linkedType = quorvex::SocialLoginType::Google;
    std::function<bool()> onConflictCheck;

    std::vector<std::pair<quorvex::SocialLoginType, quorvex::SocialLoginMethod>> flows;
    std::string debugId;
    int logIns = 0;
    int conflictChecks = 0;
    // The save transfers asked, in order: "upload" and "overwrite".
    std::vector<std::string> calls;

    platform::Task<bool> LogInFlow(quorvex::SocialLoginType type, quorvex::SocialLoginMethod method,
                                   platform::CancellationToken token) override {
        flows.emplace_back(type, method);
        ++logIns;
        switch (logInAnswer) {
            case LogInAnswer::Held: pendingLogIn.emplace(); return pendingLogIn->GetTask();
            case LogInAnswer::Never: return WaitForCancel(token);
            case LogInAnswer::Now: break;
        }
        return Answer(answerNow ? answerNow() : false);
    }
    void SetDebugSocialId(std::string socialId) override { debugId = std::move(socialId); }
    bool IsLoggedInToSocial(quorvex::SocialLoginType type) override { return linked && type == linkedType; }
    void UpdateAnalyticsProperties() override {}
    void InjectDownloadSaveTask(quorvex::DownloadSaveMethod) override {}
    void InjectUploadSaveTask(quorvex::UploadSaveMethod) override {}
    platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken) override {
        ++conflictChecks;
        return Answer(onConflictCheck ? onConflictCheck() : false);
    }
    platform::Task<> UploadLocalSaveToServerAsync() override {
        calls.push_back("upload");
        return platform::Task<>::Completed();
    }
    platform::Task<> OverwriteLocalSaveWithRemoteAsync() override {
        calls.push_back("overwrite");
        return platform::Task<>::Completed();
    }

private:
    static platform::Task<bool> Answer(bool value) { co_return value; }
    static platform::Task<bool> WaitForCancel(platform::CancellationToken token) {
        co_await platform::Never(token);
        co_return true;
    }
};

}  // namespace fakes
