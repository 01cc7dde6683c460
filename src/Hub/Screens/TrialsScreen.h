#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UI/Rows/TrialListPrefabComponent.h"
#include "UI/Screens/MenuScreen.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The trials page: one row per reached map with its three difficulties, an info text below the
// rows and the unroll animation of the page. The hub fills it and decides what a tap does.
class TrialsScreen : public MenuScreen {
public:
    using LocalizationHandler = TrialListPrefabComponent::LocalizationHandler;
    using TrialPredicate = TrialListPrefabComponent::TrialPredicate;

    TrialsScreen() = default;
    // A clone starts without rows, callback or handler.
    TrialsScreen(const TrialsScreen& other)
        : MenuScreen(other),
          _trialParent(other._trialParent),
          _trialListPrefabComponent(other._trialListPrefabComponent),
          _playableDirector(other._playableDirector),
          _unRollTimelineAsset(other._unRollTimelineAsset),
          _infoTrialText(other._infoTrialText) {}

    platform::ObjectRef<platform::Transform> _trialParent;
    platform::ObjectRef<TrialListPrefabComponent> _trialListPrefabComponent;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _unRollTimelineAsset;
    platform::ObjectRef<platform::TextLabel> _infoTrialText;

    void InjectContentRefreshCallback(std::function<void()> callback) { _contentRefreshCallback = std::move(callback); }
    void InjectLocalizationHandler(std::shared_ptr<LocalizationHandler> handler) { _localizationHandler = std::move(handler); }
    // Destroys the rows last first; until rows are built again no index finds one.
    void ClearTrialRows();
    void InstantiateChapterRow(const TrialPredicate& isTrialRewardAvailable, const TrialPredicate& isTrialCompleted, bool isWoodUnlocked,
                               bool isSilverUnlocked, bool isGoldUnlocked, const std::string& chapterName, platform::Sprite* chapterSprite,
                               int32_t trialIndex);
    void SetInfoTextBelowTrials();
    void UpdateRequirementsText(bool isAllChaptersCompleted, const std::string& nextChapterToUnlockText,
                                const std::string& waitForNextUpdatedText);
    TrialListPrefabComponent* GetTrialComponentByIndex(int32_t chapterIndex) const;
    size_t RowCount() const { return _listOfTrials.size(); }
    platform::Task<> PlayUnRollAnimation(platform::CancellationToken token);
    // Ends once the director is gone or has stopped playing.
    platform::Task<> PlayAnimation(platform::ObjectRef<platform::TimelineAsset> timeline, platform::DirectorWrapMode extrapolationMode,
                                   platform::CancellationToken token);

    static void DescribeFields(platform::Fields<TrialsScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
    void OnAfterLanguageChange() override;

private:
    std::vector<platform::ObjectRef<TrialListPrefabComponent>> _listOfTrials;
    std::map<int32_t, platform::ObjectRef<TrialListPrefabComponent>> _trialsByIndex;
    std::function<void()> _contentRefreshCallback;
    std::shared_ptr<LocalizationHandler> _localizationHandler;
};

}  // namespace quorvex
