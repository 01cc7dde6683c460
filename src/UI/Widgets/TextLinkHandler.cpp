#include "UI/Widgets/TextLinkHandler.h"

#include <utility>

#include "platform/input/PointerEventData.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RenderMode.h"

namespace quorvex {

void TextLinkHandler::OnCreate() {
    _textBox = GetComponent<platform::TextLabel>();
    platform::Canvas* canvas = gameObject()->FindInParent<platform::Canvas>(true);
    _canvasToCheck = canvas;
    const bool overlay = !canvas || canvas->renderMode == platform::RenderMode::ScreenSpaceOverlay;
    _cameraToUse = overlay ? nullptr : canvas->worldCamera.Get();
}

platform::Subscription TextLinkHandler::SubscribeOnClickedOnLink(ClickOnLinkEvent handler) {
    int64_t id = 0;
    {
        std::lock_guard guard(_onClickedOnLinkEvent->lock);
        id = _onClickedOnLinkEvent->nextId++;
        _onClickedOnLinkEvent->entries.emplace_back(id, std::move(handler));
    }
    std::weak_ptr<Handlers> weak = _onClickedOnLinkEvent;
    return platform::Subscription([weak, id] {
        auto handlers = weak.lock();
        if (!handlers) return;
        std::lock_guard guard(handlers->lock);
        std::erase_if(handlers->entries, [id](const auto& entry) { return entry.first == id; });
    });
}

void TextLinkHandler::OnPointerClick(platform::PointerEventData& eventData) {
    const int linkIndex = platform::TextLabel::FindLinkAt(_textBox.Get(), eventData.position, _cameraToUse.Get());
    if (linkIndex == -1) return;
    std::vector<ClickOnLinkEvent> snapshot;
    {
        std::lock_guard guard(_onClickedOnLinkEvent->lock);
        for (const auto& entry : _onClickedOnLinkEvent->entries) snapshot.push_back(entry.second);
    }
    for (const auto& handler : snapshot) handler(linkIndex);
}

PLATFORM_REGISTER_TYPE(TextLinkHandler)

}  // namespace quorvex
