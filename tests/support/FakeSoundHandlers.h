#pragma once

#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"

#include "Messages/App/Haptics.h"
#include "Messages/Audio/Sound.h"

namespace fakes {

// Plays no sound: records every request and the id it asked for, in order. It asserts nothing, so
// benches may use it too: a test checks the requests it recorded.
class Sounds final : public platform::IRequestHandler<quorvex::PlaySoundRequest, quorvex::PlaySoundResponse> {
public:
    std::vector<quorvex::PlaySoundRequest> requests;
    std::vector<std::string> played;

    quorvex::PlaySoundResponse Invoke(const quorvex::PlaySoundRequest& request) override {
        requests.push_back(request);
        played.push_back(request.id);
        return {};
    }
};

// Plays no haptic: records every request and the action it asked for, in order.
class Haptics final
    : public platform::IRequestHandler<quorvex::HapticServiceActivateRequest, quorvex::HapticServiceActivateResponse> {
public:
    std::vector<quorvex::HapticServiceActivateRequest> requests;
    std::vector<quorvex::HapticFeedbackData::ActionsUsingHaptic> actions;

    quorvex::HapticServiceActivateResponse Invoke(const quorvex::HapticServiceActivateRequest& request) override {
        requests.push_back(request);
        actions.push_back(request.action);
        return {};
    }
};

}  // namespace fakes
