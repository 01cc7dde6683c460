#pragma once

#include <string>
#include <vector>

#include "Data/Gear/GearType.h"
#include "UI/FlyTexts/UIFlyText.h"
#include "UI/Screens/MenuScreen.h"
#include "UI/Tiles/Tiles.h"
#include "UI/WindowAnimator.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The merge popup: the inventory grid of one category, three merge slots and the result slot, the
// preview panel, and the merge-all preview and result windows.
class MergeGearScreen : public MenuScreen {
public:
    MergeGearScreen() = default;
    MergeGearScreen(const MergeGearScreen& other) = default;

    platform::ObjectRef<WindowAnimator> _windowAnimator;
    platform::ObjectRef<platform::CanvasGroup> _canvasGroup;
    platform::ObjectRef<platform::PlayableDirector> _director;
    platform::ObjectRef<platform::TimelineAsset> _mergeTimeline;
    platform::ObjectRef<platform::TimelineAsset> _mergeResetTimeline;
    platform::ObjectRef<platform::TimelineAsset> _mergeAllTimeline;
    // Shown only while the merge-all timeline plays.
    platform::ObjectRef<platform::GameObject> _mergeAllGameObject;
    // The scale of a tapped tile over the tap animation, as a factor of its own scale.
    platform::AnimationCurve _gearSelectionAnimationCurve;
    platform::ObjectRef<platform::TextLabel> _sortText;
    // One per category, in the order of the gear types.
    std::vector<platform::ObjectRef<platform::CanvasGroup>> _categoryIcons;
    platform::ObjectRef<platform::Transform> _gridLayoutGroup;
    platform::ObjectRef<platform::Transform> _mergeAllGridLayoutGroup;
    platform::ObjectRef<platform::Transform> _mergeAllResultGridLayoutGroup;
    platform::ObjectRef<platform::GameObject> _slot1;
    platform::ObjectRef<platform::GameObject> _slot2;
    platform::ObjectRef<platform::GameObject> _slot3;
    platform::ObjectRef<platform::GameObject> _resultSlot;
    platform::ObjectRef<platform::GameObject> _gearPreview;
    platform::ObjectRef<platform::GameObject> _mergeAllWindow;
    platform::ObjectRef<platform::GameObject> _mergeAllResultWindow;
    platform::ObjectRef<platform::Sprite> _selectedGearImage;
    platform::ObjectRef<platform::Sprite> _lockedGear;
    platform::ObjectRef<platform::TextLabel> _previewOldStatText;
    platform::ObjectRef<platform::TextLabel> _previewNewStatText;
    platform::ObjectRef<platform::TextLabel> _previewOldMaxLevelText;
    platform::ObjectRef<platform::TextLabel> _previewNewMaxLevelText;
    platform::ObjectRef<platform::TextLabel> _previewNameText;
    // "ATK" or "HP" over the preview's stats.
    platform::ObjectRef<platform::TextLabel> _gearStatTitle;
    // The merge's before and after.
    platform::ObjectRef<platform::TextLabel> _oldGearMaxLevelText;
    platform::ObjectRef<platform::TextLabel> _newGearMaxLevelText;
    platform::ObjectRef<platform::TextLabel> _oldGearStat;
    platform::ObjectRef<platform::TextLabel> _newGearStat;
    platform::ObjectRef<platform::TextLabel> _newGearStatValue;
    platform::ObjectRef<platform::TextLabel> _newGearText;
    platform::ObjectRef<platform::TextLabel> _statTitle;
    platform::ObjectRef<UIFlyTextBase> _nothingToMergeFlyText;
    // The tile every inventory, slot and merge-all item is made from.
    platform::ObjectRef<RewardGearComponent> _rewardGearComponentPrefab;

    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void SetSlot3Active(bool active);
    void SetOpacity(GearType category, float alpha);
    void SetGearSortText(const std::string& text);
    void SetGearPreviewData(const std::string& oldStat, const std::string& newStat, const std::string& oldMaxLevel,
                            const std::string& newMaxLevel, const std::string& name, bool isWeapon);
    void ShowGearPreview(bool shown);
    // The new stat goes to both of its places.
    void SetMergeGearInfo(const std::string& oldGearMaxLevel, const std::string& newGearMaxLevel, const std::string& oldGearStat,
                          const std::string& newGearStat, const std::string& newGearText, bool isAttack);
    // Showing also draws the window in front of the parts created after it.
    void ShowMergeAllWindow(bool shown);
    void ShowMergeAllResultWindow(bool shown);
    // Scales the tile by the curve over 0.4 s and restores its scale at the end; a cancellation
    // leaves the scale where it was.
    platform::Task<> PlayGearSelectionAnimation(platform::Transform* gearTransform, platform::CancellationToken token);
    // Each plays its timeline and waits its duration; without the timeline or the player, nothing.
    platform::Task<> PlayMergeAnimation(platform::CancellationToken token);
    platform::Task<> PlayMergeAnimationReset(platform::CancellationToken token);
    platform::Task<> PlayMergeAllAnimation(platform::CancellationToken token);
    // Moves the fly text to the x position (keeping its height) and plays it.
    platform::Task<> PlayNothingToMergeFlyText(float x, platform::CancellationToken token);

    static void DescribeFields(platform::Fields<MergeGearScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    platform::Task<> PlayTimeline(platform::TimelineAsset* timeline, platform::GameObject* shownMeanwhile,
                                  platform::CancellationToken token);
};

}  // namespace quorvex
