#pragma once

#include <cstdint>

#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Tiles/Tiles.h"
#include "UI/WindowAnimator.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The scrolling list of maps, one item per map ("chapterListComponent_{index}").
class MapsListScreen : public MenuScreen {
public:
    // The scrolled content's height per map.
    static constexpr float ROW_HEIGHT = 39.0f;

    MapsListScreen() = default;
    MapsListScreen(const MapsListScreen& other) = default;

    platform::ObjectRef<platform::Transform> _parentTransform;
    platform::ObjectRef<ChapterListPrefabComponent> _prefab;
    platform::ObjectRef<UIFlyText> _lockedChapterFlyText;
    platform::ObjectRef<platform::Transform> _scrollContent;
    platform::ObjectRef<WindowAnimator> _windowAnimator;

    // The window's timelines only: no sound, and the object stays as active as it was.
    virtual platform::Task<> Show(platform::CancellationToken token);
    virtual platform::Task<> Hide(platform::CancellationToken token);
    virtual void SetupScrollContent(int32_t selectedMapIndex);
    // A new item at the end of the list, or none without an item template.
    virtual ChapterListPrefabComponent* InstantiateChapterPrefab();
    // The locked text at the item's place; ends when it has played.
    virtual platform::Task<> PlayLockedChapterFlyText(platform::Transform* componentTransform, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<MapsListScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
