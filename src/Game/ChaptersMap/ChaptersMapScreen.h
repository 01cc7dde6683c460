#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Data/Gear/ElementType.h"
#include "Data/Level/LevelType.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Tiles/Tiles.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// One map of three chapters: the selected chapter's texts, icons and reward preview, the three
// chapter buttons ("Chapter1_Button" ...), the arrows to the neighbouring maps and the way to the
// list ("GoToChapterListButton"). The slide between positions is kept as the last one asked for.
class ChaptersMapScreen : public MenuScreen {
public:
    ChaptersMapScreen() = default;
    ChaptersMapScreen(const ChaptersMapScreen& other) = default;

    platform::ObjectRef<GeneralUISpritesConfiguration> _config;
    platform::ObjectRef<platform::Image> _elementTypeImage;
    platform::ObjectRef<platform::Image> _levelTypeImage;
    platform::ObjectRef<platform::GameObject> _leftArrow;
    platform::ObjectRef<platform::GameObject> _rightArrow;
    platform::ObjectRef<platform::GameObject> _rightArrowLocked;
    platform::ObjectRef<platform::GameObject> _noMoreChaptersButton;
    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::TextLabel> _descriptionText;
    platform::ObjectRef<platform::TextLabel> _mapText;
    platform::ObjectRef<platform::TextLabel> _chapter1Label;
    platform::ObjectRef<platform::TextLabel> _chapter2Label;
    platform::ObjectRef<platform::TextLabel> _chapter3Label;
    platform::ObjectRef<platform::Image> _chapter1Button;
    platform::ObjectRef<platform::Image> _chapter2Button;
    platform::ObjectRef<platform::Image> _chapter3Button;
    platform::ObjectRef<platform::Sprite> _finishedSprite;
    platform::ObjectRef<platform::Sprite> _currentSprite;
    platform::ObjectRef<platform::Sprite> _lockedSprite;
    platform::ObjectRef<platform::Transform> _chapter1RewardsParent;
    platform::ObjectRef<platform::Transform> _chapter2RewardsParent;
    platform::ObjectRef<platform::Transform> _chapter3RewardsParent;
    platform::ObjectRef<platform::Transform> _singleRewardsParent;
    platform::ObjectRef<UIFlyText> _lockedChapterFlyText;
    platform::ObjectRef<UIFlyText> _noMoreChaptersFlyText;
    platform::ObjectRef<UIFlyText> _lockedMapFlyText;

    // The position the chapter row rests at, and the last slide played (from, to); 0 for none.
    int32_t snappedPosition = 0;
    std::array<int32_t, 2> lastTransition{0, 0};

    virtual void SetupTypes(ElementType elementType, LevelType levelType);
    virtual void HandleArrowButtons(bool enableLeft, bool enableRight);
    virtual void SetRightArrowUI(bool isEnabled, bool showLocked, bool showNoMore);
    virtual void SetChapterLabels(int32_t mapNumberOneBased);
    virtual void UpdateChaptersMapScreen(const std::string& mapTitle, const std::string& chapterDescription,
                                         int32_t zeroBasedChapterIndex);
    // Positions 1..3; any other value is the single-rewards parent.
    virtual platform::Transform* GetRewardsParent(int32_t chapterIndexOneBased);
    virtual void ClearRewardsParent(int32_t chapterIndexOneBased);
    virtual void UpdateChapterButtonVisuals(int32_t nextUncompletedOneBased, const std::array<bool, 3>& isCompleted);
    virtual void SnapChapterTo(int32_t toIndexOneBased);
    // Nothing for equal positions.
    virtual void PlayChapterTransition(int32_t fromIndexOneBased, int32_t toIndexOneBased);
    // The locked-chapter text when true, the no-more-chapters text when false; not awaited.
    virtual void PlayLockedChapterFlyText(bool isForLockedChapter, platform::CancellationToken token);
    virtual void PlayLockedMapFlyText(platform::CancellationToken token);
    virtual void PlayAppearSound();

    static void DescribeFields(platform::Fields<ChaptersMapScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override { PlaySound("ui_popup_close"); }
};

}  // namespace quorvex
