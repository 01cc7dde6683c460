#include "Game/Startup/ChooseFileSaveScreen.h"

#include <string>

#include "Constants/AudioNames.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

namespace {

void SetNumber(const platform::ObjectRef<platform::TextLabel>& label, int64_t value) {
    if (platform::TextLabel* text = label.Get()) text->SetText(std::to_string(value));
}

}  // namespace

void ChooseFileSaveScreen::OnAwake() { gameObject()->SetActive(false); }

void ChooseFileSaveScreen::SetFileSaveValues(int64_t level1, int64_t coins1, int64_t gems1, int32_t chapter1,
                                             int64_t level2, int64_t coins2, int64_t gems2, int32_t chapter2) {
    SetNumber(_levelLabel1, level1);
    SetNumber(_coinsLabel1, coins1);
    SetNumber(_gemsLabel1, gems1);
    SetNumber(_chapterLabel1, static_cast<int64_t>(chapter1) + 1);
    SetNumber(_levelLabel2, level2);
    SetNumber(_coinsLabel2, coins2);
    SetNumber(_gemsLabel2, gems2);
    SetNumber(_chapterLabel2, static_cast<int64_t>(chapter2) + 1);
}

void ChooseFileSaveScreen::Show() {
    if (IsDestroyed()) return;
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
}

void ChooseFileSaveScreen::Hide() {
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void ChooseFileSaveScreen::DescribeFields(platform::Fields<ChooseFileSaveScreen>& fields) {
    using F = ChooseFileSaveScreen;
    fields.Add("_levelLabel1", &F::_levelLabel1)
        .Add("_coinsLabel1", &F::_coinsLabel1)
        .Add("_gemsLabel1", &F::_gemsLabel1)
        .Add("_chapterLabel1", &F::_chapterLabel1)
        .Add("_levelLabel2", &F::_levelLabel2)
        .Add("_coinsLabel2", &F::_coinsLabel2)
        .Add("_gemsLabel2", &F::_gemsLabel2)
        .Add("_chapterLabel2", &F::_chapterLabel2);
}

PLATFORM_REGISTER_TYPE(ChooseFileSaveScreen)

}  // namespace quorvex
