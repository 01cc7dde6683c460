#pragma once

#include <memory>
#include <string>

#include "Rewards/ResourcePresenter/ResourceView.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"

namespace viewtemplates {

// A view template as the content writes one: a root with its layout element, canvas and timeline
// player, a content root holding the content (icon and amount text) and a particle image.
template <typename View = quorvex::ResourceView>
std::shared_ptr<platform::GameObject> Make(quorvex::ResourceType type, const std::string& id, View** made = nullptr) {
    auto root = platform::GameObject::CreateDetached(ToString(type) + "View", platform::TransformKind::Rect);
    auto child = [](platform::GameObject* parent, const std::string& name) {
        auto object = platform::GameObject::CreateDetached(name, platform::TransformKind::Rect);
        object->transform()->SetParent(parent->transform(), false);
        return object.get();
    };
    auto* view = root->AddComponent<View>();
    view->_resourceType = type;
    view->_resourceId = id;
    view->_viewRect = root->rectTransform();
    view->_layoutElement = root->AddComponent<platform::LayoutElement>();
    view->_canvas = root->AddComponent<platform::Canvas>();
    view->_timelineDirector = root->AddComponent<platform::PlayableDirector>();
    auto* contentRoot = child(root.get(), "ContentRoot");
    view->_contentRoot = contentRoot;
    auto* content = child(contentRoot, "Content");
    view->_contentTransform = content->rectTransform();
    view->_frameImage = child(content, "Frame");
    view->_icon = child(content, "Icon")->template AddComponent<platform::Image>();
    view->_amountText = child(content, "Amount")->template AddComponent<platform::TextLabel>();
    view->_particleImage = child(content, "Particle");
    if (made) *made = view;
    return root;
}

// A copy of the template in the scene, as the presenter makes one.
template <typename View = quorvex::ResourceView>
View* Spawn(const std::shared_ptr<platform::GameObject>& viewTemplate, platform::Transform* parent = nullptr) {
    return platform::Instantiate(viewTemplate.get(), parent, false)->GetComponent<View>();
}

}  // namespace viewtemplates
