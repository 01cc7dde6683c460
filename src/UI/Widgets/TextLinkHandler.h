#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"

namespace quorvex {

// Makes the links of the rich text on its object clickable and reports the clicked link's index.
class TextLinkHandler : public platform::Component, public platform::IPointerClickHandler {
public:
    using ClickOnLinkEvent = std::function<void(int32_t linkIndex)>;

    TextLinkHandler() = default;
    TextLinkHandler(const TextLinkHandler& other) : Component(other) {}

    // Safe from any thread; disposing the subscription removes the handler.
    [[nodiscard]] platform::Subscription SubscribeOnClickedOnLink(ClickOnLinkEvent handler);

    // A click beside every link does nothing.
    void OnPointerClick(platform::PointerEventData& eventData) override;

    platform::TextLabel* textBox() const { return _textBox.Get(); }
    platform::Canvas* canvasToCheck() const { return _canvasToCheck.Get(); }
    // None for an overlay canvas.
    platform::Camera* cameraToUse() const { return _cameraToUse.Get(); }

protected:
    void OnCreate() override;

private:
    struct Handlers {
        std::mutex lock;
        int64_t nextId = 0;
        std::vector<std::pair<int64_t, ClickOnLinkEvent>> entries;
    };

    platform::ObjectRef<platform::TextLabel> _textBox;
    platform::ObjectRef<platform::Canvas> _canvasToCheck;
    platform::ObjectRef<platform::Camera> _cameraToUse;
    std::shared_ptr<Handlers> _onClickedOnLinkEvent = std::make_shared<Handlers>();
};

}  // namespace quorvex
