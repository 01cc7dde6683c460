#pragma once

#include <memory>

#include "platform/di/EntryPoints.h"
#include "platform/messaging/IPublisher.h"

#include "App/IBackButtonService.h"
#include "Messages/UI/Screens.h"

namespace quorvex {

class BackButtonService final : public IBackButtonService, public platform::IFrameTick {
public:
    explicit BackButtonService(std::shared_ptr<platform::IPublisher<ButtonClickedMessage>> clickPublisher);

    // The back key arrives as escape; one click on the frame it goes down.
    void Tick() override;

private:
    std::shared_ptr<platform::IPublisher<ButtonClickedMessage>> _clickPublisher;
};

}  // namespace quorvex
