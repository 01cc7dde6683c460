/*
 * Builds the list of trial rows and plays the page's timelines. Each row built goes into two
 * collections, a list in creation order and a map by trial index, and both are emptied together,
 * so a lookup never finds a row the list has dropped. The localization handler has to be injected
 * before rows are built, since it is passed on to a row while that row is created. The info text
 * is placed by the child count of the row parent, so it belongs after the last row.
 */
#include "Hub/Screens/TrialsScreen.h"

#include <utility>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// Forgets the rows without destroying their objects, unlike ClearTrialRows.
void TrialsScreen::OnAwake() {
    _listOfTrials.clear();
    _trialsByIndex.clear();
}

// The rows were filled with finished strings, so new texts have to come from whoever set the
// callback; without one nothing happens.
void TrialsScreen::OnAfterLanguageChange() {
    if (_contentRefreshCallback) _contentRefreshCallback();
}

void TrialsScreen::ClearTrialRows() {
    // A row whose object is already gone yields null here and is skipped.
    for (auto row = _listOfTrials.rbegin(); row != _listOfTrials.rend(); ++row)
        if (TrialListPrefabComponent* component = row->Get()) platform::Object::Destroy(component->gameObject());
    _listOfTrials.clear();
    _trialsByIndex.clear();
}

void TrialsScreen::InstantiateChapterRow(const TrialPredicate& isTrialRewardAvailable, const TrialPredicate& isTrialCompleted,
                                         bool isWoodUnlocked, bool isSilverUnlocked, bool isGoldUnlocked, const std::string& chapterName,
                                         platform::Sprite* chapterSprite, int32_t trialIndex) {
    platform::Transform* parent = _trialParent.Get();
    TrialListPrefabComponent* prefab = _trialListPrefabComponent.Get();
    // Without a parent or a prefab no row is added to either collection.
    if (!parent || !prefab) return;
    TrialListPrefabComponent* row = platform::Instantiate(prefab, parent);
    // The template may sit inactive in the screen.
    row->gameObject()->SetActive(true);
    if (_localizationHandler) row->InjectLocalization(_localizationHandler);
    row->UpdateChapterRow(chapterName, chapterSprite, trialIndex);
    _listOfTrials.emplace_back(row);
    // A repeated index points the map at the newer row, while the list keeps both, so
    // ClearTrialRows still destroys the older one.
    _trialsByIndex[trialIndex] = platform::ObjectRef<TrialListPrefabComponent>(row);
    row->SetTrialCompletedOrRevealChest(isTrialRewardAvailable, isTrialCompleted, isWoodUnlocked, isSilverUnlocked, isGoldUnlocked,
                                        trialIndex);
}

void TrialsScreen::SetInfoTextBelowTrials() {
    platform::TextLabel* label = _infoTrialText.Get();
    platform::Transform* parent = _trialParent.Get();
    if (!label || !parent) return;
    platform::Transform* container = label->transform()->parent();
    if (!container) return;
    container->SetSiblingIndex(parent->childCount());
}

void TrialsScreen::UpdateRequirementsText(bool isAllChaptersCompleted, const std::string& nextChapterToUnlockText,
                                          const std::string& waitForNextUpdatedText) {
    if (platform::TextLabel* label = _infoTrialText.Get()) label->SetText(isAllChaptersCompleted ? waitForNextUpdatedText : nextChapterToUnlockText);
}

// Looks up by the index given at creation, not by position: with rows built for 3 and 5, asking
// for 5 gives the second row and 1 gives null.
TrialListPrefabComponent* TrialsScreen::GetTrialComponentByIndex(int32_t chapterIndex) const {
    if (chapterIndex < 0) return nullptr;
    auto found = _trialsByIndex.find(chapterIndex);
    return found == _trialsByIndex.end() ? nullptr : found->second.Get();
}

platform::Task<> TrialsScreen::PlayUnRollAnimation(platform::CancellationToken token) {
    return PlayAnimation(_unRollTimelineAsset, platform::DirectorWrapMode::None, std::move(token));
}

platform::Task<> TrialsScreen::PlayAnimation(platform::ObjectRef<platform::TimelineAsset> timeline, platform::DirectorWrapMode extrapolationMode,
                                             platform::CancellationToken token) {
    // Holds the screen for as long as the coroutine is suspended.
    auto self = KeepAlive<TrialsScreen>();
    platform::ObjectRef<platform::PlayableDirector> director = _playableDirector;
    platform::PlayableDirector* player = director.Get();
    if (!player) co_return;
    // The mode decides how long the task lasts: one that keeps the director playing holds the wait
    // open until a stop or a cancellation.
    player->extrapolationMode = extrapolationMode;
    player->Play(timeline.Get());
    // Built before it is awaited: g++ 12 mishandles temporaries that live across a co_await.
    auto playing = platform::WaitWhilePlaying(director, token);
    co_await playing;
}

void TrialsScreen::DescribeFields(platform::Fields<TrialsScreen>& fields) {
    using S = TrialsScreen;
    fields.Add("_trialParent", &S::_trialParent)
        .Add("_trialListPrefabComponent", &S::_trialListPrefabComponent)
        .Add("_playableDirector", &S::_playableDirector)
        .Add("_unRollTimelineAsset", &S::_unRollTimelineAsset)
        .Add("_infoTrialText", &S::_infoTrialText);
}

PLATFORM_REGISTER_TYPE(TrialsScreen)

}  // namespace quorvex
