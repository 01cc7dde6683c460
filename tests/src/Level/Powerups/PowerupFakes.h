/*
 * Answers the two requests that take an effect off its parent and put it back, by really moving
 * the transform in the scene and counting each request. One object serves both directions, so a
 * test can compare the two counters to see whether each detach was matched by a reattach.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "Level/Interfaces/IPlayerDropSystem.h"
#include "Level/Powerups/IActivePowerupComponent.h"
#include "Messages/Audio/Sound.h"
#include "Messages/UI/ParentOverrider.h"
#include "support/FakePlayerDropSystem.h"
#include "support/FakeRandomSource.h"
#include "support/FakeSoundHandlers.h"

namespace quorvex::powerupfakes {

// Moves the object to a root of the scene keeping its world position, and back.
class FakeOverrider : public ParentOverriderHandler, public ReparentOverriderHandler {
public:
    // A reference that resolves to null is still counted, so the counters tell requests received,
    // not moves made.
    ParentOverriderResponse Invoke(const ParentOverriderRequest& request) override {
        ++detached;
        if (auto* moved = request.objectTransform.Get()) moved->SetParent(nullptr, true);
        return {};
    }
    ReparentOverriderResponse Invoke(const ReparentOverriderRequest& request) override {
        ++reattached;
        if (auto* moved = request.objectTransform.Get()) moved->SetParent(request.oldParent.Get(), true);
        return {};
    }
    int detached = 0;
    int reattached = 0;
};

}  // namespace quorvex::powerupfakes
