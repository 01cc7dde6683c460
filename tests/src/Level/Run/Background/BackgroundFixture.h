/*
 * Builds the node tree that the background controller expects to find already loaded, with as many
 * tile variants as a test gives positions. References run in two levels: the background's list
 * names the variants, and each variant's list names its side objects. The controller is added
 * last, once the tree is complete, and gets a fixed chapter index and a configuration whose level
 * type a test can change before starting it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"

#include "Level/Interfaces/IChapterConfiguration.h"
#include "Level/Run/Background/QuorvexBackgroundController.h"
#include "Shared/Templates/ObjectReferencesProvider.h"
#include "support/FakeChapterConfiguration.h"

namespace quorvex::backgroundfixture {

class CurrentChapter final : public IQuorvexBackgroundController::CurrentChapterHandler {
public:
    GetCurrentChapterIndexResponse Invoke(const GetCurrentChapterIndexRequest&) override { return {0}; }
};

// "QuorvexBackground" holding a loaded background: one child whose list names the tile variants
// (square, height 2, under "Chunks"); each variant lists its two side objects.
struct Scene {
    // Node and camera are the only roots; background, chunks, variants and sides hang below node.
    platform::GameObject* node = platform::GameObject::Create("QuorvexBackground");
    platform::GameObject* background = platform::GameObject::Create("Background");
    platform::GameObject* chunks = platform::GameObject::Create("Chunks");
    platform::GameObject* camera = platform::GameObject::Create("Camera");
    // In the order of the given positions, so variants[i] stands at variantPositions[i].
    std::vector<platform::GameObject*> variants;
    // Every chapter of one map kind.
    std::shared_ptr<fakes::ChapterConfiguration> chapters = std::make_shared<fakes::ChapterConfiguration>();
    QuorvexBackgroundController* controller = nullptr;

    // The positions are local to the chunks node. The height is used for both sides of the square,
    // and the spacing of the positions should fit it.
    explicit Scene(std::vector<platform::Vector3> variantPositions, float height = 2) {
        background->transform()->SetParent(node->transform(), false);
        chunks->transform()->SetParent(background->transform(), false);
        auto* list = background->AddComponent<ObjectReferencesProvider>();
        for (size_t i = 0; i < variantPositions.size(); ++i) {
            // The variant must be created with a Rect transform, or the cast below would be
            // invalid.
            auto* variant = platform::GameObject::Create("Tile" + std::to_string(i), platform::TransformKind::Rect);
            variant->transform()->SetParent(chunks->transform(), false);
            static_cast<platform::RectTransform*>(variant->transform())->sizeDelta = {height, height};
            variant->transform()->SetLocalPosition(variantPositions[i]);
            auto* sides = variant->AddComponent<ObjectReferencesProvider>();
            for (const char* side : {"Left", "Right"}) {
                auto* object = platform::GameObject::Create(side);
                object->transform()->SetParent(variant->transform(), false);
                sides->_objectReferences.emplace_back(object);
            }
            list->_objectReferences.emplace_back(variant);
            variants.push_back(variant);
        }
        controller = node->AddComponent<QuorvexBackgroundController>();
        controller->SetReferences(std::make_shared<CurrentChapter>(), chapters);
    }
    // Destroying the two roots takes their children along. It happens at once, without waiting for
    // a frame, so a scene must end before the runtime does.
    ~Scene() {
        for (auto* root : {node, camera})
            if (!root->IsDestroyed()) platform::Object::DestroyNow(root);
    }

    // Leaves out tiles that are already destroyed, so the result can be shorter than the
    // controller's own list.
    std::vector<platform::Vector3> TilePositions() const {
        std::vector<platform::Vector3> positions;
        for (const auto& tile : controller->backgroundTiles())
            if (!tile.IsNull()) positions.push_back(tile->transform()->localPosition());
        return positions;
    }
};

}  // namespace quorvex::backgroundfixture
