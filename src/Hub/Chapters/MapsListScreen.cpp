/*
 * Drives the window that lists the maps: its show and hide animations, its scroll position, its
 * rows and the text for a locked map. The parts it works on are object references named in
 * DescribeFields, and a missing animator, template, content or text turns the matching call into a
 * no-op.
 */
#include "Hub/Chapters/MapsListScreen.h"

#include <utility>

#include "platform/scene/Fields.h"

namespace quorvex {

platform::Task<> MapsListScreen::Show(platform::CancellationToken token) {
    // GameStateMapsList does not await this call, so the screen holds on to itself while the
    // animation runs.
    auto self = KeepAlive<MapsListScreen>();
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

platform::Task<> MapsListScreen::Hide(platform::CancellationToken token) {
    auto self = KeepAlive<MapsListScreen>();
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

void MapsListScreen::SetupScrollContent(int32_t selectedMapIndex) {
    auto* content = _scrollContent.Get();
    if (!content) return;
    platform::Vector3 position = content->localPosition();
    // Map 0 gives 39 and map 2 gives 117; x and z keep their values.
    position.y = static_cast<float>(selectedMapIndex) * ROW_HEIGHT + ROW_HEIGHT;
    content->SetLocalPosition(position);
}

ChapterListPrefabComponent* MapsListScreen::InstantiateChapterPrefab() {
    const auto* item = _prefab.Get();
    if (!item) return nullptr;
    auto* created = platform::Instantiate(item, _parentTransform.Get());
    // The template waits inactive inside the list.
    created->gameObject()->SetActive(true);
    return created;
}

platform::Task<> MapsListScreen::PlayLockedChapterFlyText(platform::Transform* componentTransform, platform::CancellationToken token) {
    auto self = KeepAlive<MapsListScreen>();
    auto* flyText = _lockedChapterFlyText.Get();
    if (!flyText) co_return;
    // Without a row to point at, the text plays wherever it was last placed.
    if (componentTransform) flyText->transform()->SetPosition(componentTransform->position());
    co_await flyText->Play(std::move(token));
}

void MapsListScreen::DescribeFields(platform::Fields<MapsListScreen>& fields) {
    using S = MapsListScreen;
    fields.Add("_parentTransform", &S::_parentTransform)
        .Add("_prefab", &S::_prefab)
        .Add("_lockedChapterFlyText", &S::_lockedChapterFlyText)
        .Add("_scrollContent", &S::_scrollContent)
        .Add("_windowAnimator", &S::_windowAnimator);
}

PLATFORM_REGISTER_TYPE(MapsListScreen)

}  // namespace quorvex
