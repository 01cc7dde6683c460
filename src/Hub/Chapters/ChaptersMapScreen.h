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
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"
#include "Constants/AudioNames.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// One map of three chapters: the selected chapter's texts, icons and reward preview, the three
// chapter buttons ("Chapter1_Button" ...), the arrows to the neighbouring maps, the way to the
// list ("GoToChapterListButton") and the animated moves between the three chapter spots.
class ChaptersMapScreen : public MenuScreen {
public:
    ChaptersMapScreen() = default;
    ChaptersMapScreen(const ChaptersMapScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::TextLabel> _descText;
    platform::ObjectRef<platform::TextLabel> _chapterNumberText;
    platform::ObjectRef<platform::GameObject> _leftArrowButton;
    platform::ObjectRef<platform::GameObject> _rightArrowButton;
    platform::ObjectRef<platform::GameObject> _rightArrowLockedButton;
    platform::ObjectRef<UIFlyText> _lockedChapterFlyText;
    platform::ObjectRef<UIFlyText> _noMoreChaptersFlyText;
    platform::ObjectRef<UIFlyText> _lockedMapFlyText;
    platform::ObjectRef<GeneralUISpritesConfiguration> _config;
    platform::ObjectRef<platform::Image> _levelType;
    platform::ObjectRef<platform::Image> _elementType;
    platform::ObjectRef<platform::GameObject> _noMoreChaptersButton;
    platform::ObjectRef<platform::Transform> _singleRewardsParent;
    platform::ObjectRef<platform::Transform> _chapter1RewardsParent;
    platform::ObjectRef<platform::Transform> _chapter2RewardsParent;
    platform::ObjectRef<platform::Transform> _chapter3RewardsParent;
    platform::ObjectRef<platform::TextLabel> _chapter1Label;
    platform::ObjectRef<platform::TextLabel> _chapter2Label;
    platform::ObjectRef<platform::TextLabel> _chapter3Label;
    platform::ObjectRef<platform::Image> _chapter1ButtonImage;
    platform::ObjectRef<platform::Image> _chapter2ButtonImage;
    platform::ObjectRef<platform::Image> _chapter3ButtonImage;
    platform::ObjectRef<platform::Sprite> _chapterButtonLockedSprite;
    platform::ObjectRef<platform::Sprite> _chapterButtonCurrentSprite;
    platform::ObjectRef<platform::Sprite> _chapterButtonFinishedSprite;
    platform::ObjectRef<platform::PlayableDirector> _transitionDirector;
    platform::ObjectRef<platform::TimelineAsset> _transition1to2;
    platform::ObjectRef<platform::TimelineAsset> _transition1to3;
    platform::ObjectRef<platform::TimelineAsset> _transition2to1;
    platform::ObjectRef<platform::TimelineAsset> _transition2to3;
    platform::ObjectRef<platform::TimelineAsset> _transition3to1;
    platform::ObjectRef<platform::TimelineAsset> _transition3to2;

    // An element or level type without an icon raises ArgumentOutOfRangeException naming it.
    virtual void SetupTypes(ElementType elementType, LevelType levelType);
    // A shown right arrow also hides the greyed arrow and the no-more-chapters button.
    virtual void HandleArrowButtons(bool enableLeft, bool enableRight);
    virtual void SetRightArrowUI(bool isEnabled, bool showLocked, bool showNoMore);
    // Hides the right arrow and shows one of the two others; the one not shown is left as it was.
    virtual void MarkChapterAsLast(bool isLastAvailableChapter);
    virtual void SetChapterLabels(int32_t mapNumberOneBased);
    virtual void UpdateChaptersMapScreen(const std::string& mapTitle, const std::string& chapterDescription,
                                         int32_t zeroBasedChapterIndex);
    // Positions 1..3; any other value is the single-rewards parent.
    virtual platform::Transform* GetRewardsParent(int32_t chapterIndexOneBased);
    virtual void ClearRewardsParent(int32_t chapterIndexOneBased);
    virtual void UpdateChapterButtonVisuals(int32_t nextUncompletedOneBased, const std::array<bool, 3>& isCompleted);
    // Shows at once where a move into the spot ends; nothing for a spot other than 1..3.
    virtual void SnapChapterTo(int32_t toIndexOneBased);
    // Plays the move from its start; nothing for equal spots or a move without a timeline.
    virtual void PlayChapterTransition(int32_t fromIndexOneBased, int32_t toIndexOneBased);
    // The locked-chapter text when true, the no-more-chapters text when false; not awaited.
    virtual void PlayLockedChapterFlyText(bool isForLockedChapter, platform::CancellationToken token);
    virtual void PlayLockedMapFlyText(platform::CancellationToken token);
    virtual void PlayAppearSound();

    static void DescribeFields(platform::Fields<ChaptersMapScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override { PlaySound(AudioNames::UI_POPUP_CLOSE); }

private:
    platform::TimelineAsset* TransitionOf(int32_t fromIndexOneBased, int32_t toIndexOneBased) const;
};

}  // namespace quorvex
