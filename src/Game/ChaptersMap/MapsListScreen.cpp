/*
 * Shows and hides the list of maps, adds rows to it and plays the locked text over a row. Show and
 * Hide finish when the window animation does, or straight away if there is no animator, whereas
 * the fly text is started and left to run.
 */
#include "Game/ChaptersMap/MapsListScreen.h"

#include <utility>

#include "Utils/TaskExtensions.h"
#include "platform/scene/Fields.h"

namespace quorvex {

platform::Task<> MapsListScreen::Show(platform::CancellationToken token) {
    // Held in the coroutine frame across the co_await, so the screen is kept while the animation
    // is running.
    auto self = KeepAlive<MapsListScreen>();
    // Activated before the animation starts, so the window is already active while it plays.
    gameObject()->SetActive(true);
    PlaySound("ui_popup_open");
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> MapsListScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<MapsListScreen>();
    PlaySound("ui_popup_close");
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

void MapsListScreen::SetupScrollContent(int32_t selectedMapIndex) { scrolledToMap = selectedMapIndex; }

ChapterListPrefabComponent* MapsListScreen::InstantiateChapterPrefab() {
    const auto* row = _chapterPrefab.Get();
    if (!row) return nullptr;
    auto* created = platform::Instantiate(row, _listContent.Get());
    created->SetActive(true);
    return created->GetComponent<ChapterListPrefabComponent>();
}

void MapsListScreen::PlayLockedChapterFlyText(platform::Transform* componentTransform, platform::CancellationToken token) {
    auto* flyText = _lockedChapterFlyText.Get();
    if (!flyText) return;
    // Moved before Play so that the text starts at the row; with a null transform it plays
    // wherever it was last placed.
    if (componentTransform) flyText->transform()->SetPosition(componentTransform->position());
    TaskExtensions::ForgetQuietly(flyText->Play(std::move(token)), "MapsListScreen1");
}

void MapsListScreen::DescribeFields(platform::Fields<MapsListScreen>& fields) {
    using S = MapsListScreen;
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_listContent", &S::_listContent)
        .Add("_chapterPrefab", &S::_chapterPrefab)
        .Add("_lockedChapterFlyText", &S::_lockedChapterFlyText);
}

PLATFORM_REGISTER_TYPE(MapsListScreen)

}  // namespace quorvex
