/*
 * Holds the script, the token counter and the call log behind the scripted review flow.
 */
#pragma once

#include <vector>

#include "platform/kits/KitCallLog.h"
#include "platform/kits/KitScriptReader.h"
#include "platform/kits/device/IReviewKit.h"

namespace platform {

class StandInReview final : public IReviewKit {
public:
    struct Script {
        // When set, the request finishes with this text and no review information, whatever
        // noReviewInfo says.
        std::optional<std::string> requestError;
        // The request ends without review information (the store declines to ask).
        bool noReviewInfo = false;
        std::optional<std::string> launchError;
        int32_t latencyFrames = 1;

        static Script FromJson(const nlohmann::ordered_json& section);
    };

    StandInReview() : StandInReview(Script()) {}
    explicit StandInReview(Script script) : _script(std::move(script)) {}

    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override;
    std::shared_ptr<ReviewFlowLaunch> LaunchReviewFlow(ReviewInfo info) override;

    // Mutable, so the outcome can be changed between calls; a flow already started keeps the
    // values it copied.
    Script& script() { return _script; }
    const KitCallLog<>& calls() const { return _calls; }

private:
    Script _script;
    int32_t _requests = 0;
    KitCallLog<> _calls;
};

}  // namespace platform
