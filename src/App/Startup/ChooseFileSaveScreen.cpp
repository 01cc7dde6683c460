/*
 * Fills and toggles a screen comparing two saves. It holds no decision logic: the owner sets the
 * values, then calls Show, and listens for the button clicks itself. The calls tolerate missing
 * labels and a screen that is already destroyed.
 */
#include "App/Startup/ChooseFileSaveScreen.h"

#include <string>

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

namespace {

// Writes the bare digits, without separators or abbreviation: 1234567 becomes "1234567". A label
// that is not there is skipped, so the remaining numbers still appear. The 32-bit chapter counts
// widen to int64_t without loss.
void SetNumber(const platform::ObjectRef<platform::TextLabel>& label, int64_t value) {
    if (platform::TextLabel* text = label.Get()) text->SetText(std::to_string(value));
}

}  // namespace

// Deactivated on waking, so the screen stays unseen until its owner calls Show.
void ChooseFileSaveScreen::OnAwake() { gameObject()->SetActive(false); }

void ChooseFileSaveScreen::SetFileSaveValues(int64_t levels1, int64_t coins1, int64_t gems1, int32_t chapters1,
                                             int64_t levels2, int64_t coins2, int64_t gems2, int32_t chapters2) {
    SetNumber(_fileSave1LevelText, levels1);
    SetNumber(_fileSave1CoinsText, coins1);
    SetNumber(_fileSave1GemsText, gems1);
    SetNumber(_fileSave1ChapterText, chapters1);
    SetNumber(_fileSave2LevelText, levels2);
    SetNumber(_fileSave2CoinsText, coins2);
    SetNumber(_fileSave2GemsText, gems2);
    SetNumber(_fileSave2ChapterText, chapters2);
}

void ChooseFileSaveScreen::Show() {
    // The owner may call this after the scene has torn the screen down, when the game object must
    // not be touched.
    if (!IsDestroyed()) gameObject()->SetActive(true);
}

void ChooseFileSaveScreen::Hide() { HideImmediate(); }

void ChooseFileSaveScreen::HideImmediate() {
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

// Pairs each name with its label member; a label added to the class needs an entry here as well to
// be reachable by name.
void ChooseFileSaveScreen::DescribeFields(platform::Fields<ChooseFileSaveScreen>& fields) {
    using F = ChooseFileSaveScreen;
    fields.Add("_fileSave1LevelText", &F::_fileSave1LevelText)
        .Add("_fileSave1CoinsText", &F::_fileSave1CoinsText)
        .Add("_fileSave1GemsText", &F::_fileSave1GemsText)
        .Add("_fileSave1ChapterText", &F::_fileSave1ChapterText)
        .Add("_fileSave2LevelText", &F::_fileSave2LevelText)
        .Add("_fileSave2CoinsText", &F::_fileSave2CoinsText)
        .Add("_fileSave2GemsText", &F::_fileSave2GemsText)
        .Add("_fileSave2ChapterText", &F::_fileSave2ChapterText);
}

PLATFORM_REGISTER_TYPE(ChooseFileSaveScreen)

}  // namespace quorvex
