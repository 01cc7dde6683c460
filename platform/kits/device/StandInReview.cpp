/*
 * Plays out the two steps of a review, request and launch, from a script. Each call is logged at
 * once and returns an unfinished object, which a delayed callback fills in later. The callbacks
 * carry copies of the scripted outcome, so changing the script affects only later calls.
 */
#include "platform/kits/device/StandInReview.h"

#include "platform/kits/KitDelivery.h"

namespace platform {

StandInReview::Script StandInReview::Script::FromJson(const nlohmann::ordered_json& section) {
    KitScriptReader reader(section, "review");
    Script script;
    script.requestError = reader.OptionalText("requestError", script.requestError);
    script.noReviewInfo = reader.Bool("noReviewInfo", script.noReviewInfo);
    script.launchError = reader.OptionalText("launchError", script.launchError);
    script.latencyFrames = reader.Int("latencyFrames", script.latencyFrames);
    reader.Finish();
    return script;
}

std::shared_ptr<ReviewFlowRequest> StandInReview::RequestReviewFlow() {
    _calls.push_back({"RequestReviewFlow", {}});
    auto request = std::make_shared<ReviewFlowRequest>();
    std::optional<ReviewInfo> info;
    // The counter moves only when information will be given, so the tokens run "review-1",
    // "review-2" without gaps. With noReviewInfo alone, the request finishes with neither an error
    // nor information.
    if (!_script.requestError && !_script.noReviewInfo) info = ReviewInfo{"review-" + std::to_string(++_requests)};
    request->done = KitDelivery::Fill(_script.latencyFrames, request, [error = _script.requestError, info](ReviewFlowRequest& r) {
        r.error = error;
        r.reviewInfo = info;
        r.isDone = true;
    });
    return request;
}

std::shared_ptr<ReviewFlowLaunch> StandInReview::LaunchReviewFlow(ReviewInfo info) {
    // The token is logged as it came and is not compared with those handed out.
    _calls.push_back({"LaunchReviewFlow", {info.token}});
    auto launch = std::make_shared<ReviewFlowLaunch>();
    launch->done = KitDelivery::Fill(_script.latencyFrames, launch, [error = _script.launchError](ReviewFlowLaunch& l) {
        l.error = error;
        l.isDone = true;
    });
    return launch;
}

}  // namespace platform
