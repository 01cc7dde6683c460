#pragma once

#include <cstdint>

#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Tiles/Tiles.h"
#include "UI/WindowAnimator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The scrolling list of maps, one row per map ("chapterListComponent_{index}").
class MapsListScreen : public MenuScreen {
public:
    MapsListScreen() = default;
    MapsListScreen(const MapsListScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::Transform> _listContent;
    platform::ObjectRef<platform::GameObject> _chapterPrefab;
    platform::ObjectRef<UIFlyText> _lockedChapterFlyText;

    // The map the list was scrolled to; -1 before any.
    int32_t scrolledToMap = -1;

    virtual platform::Task<> Show(platform::CancellationToken token);
    virtual platform::Task<> Hide(platform::CancellationToken token);
    virtual void SetupScrollContent(int32_t selectedMapIndex);
    // A new row at the end of the list, or none without a row template.
    virtual ChapterListPrefabComponent* InstantiateChapterPrefab();
    // The locked text at the row; not awaited.
    virtual void PlayLockedChapterFlyText(platform::Transform* componentTransform, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<MapsListScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
