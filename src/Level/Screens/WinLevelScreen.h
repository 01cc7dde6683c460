#pragma once

#include <cstdint>
#include <string>

#include "Level/Screens/LevelEndScreen.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The window over a won level. Its one button's object is named "NextButton".
class WinLevelScreen : public LevelEndScreen {
public:
    static constexpr int32_t COUNT_UP_STEPS = 20;

    WinLevelScreen();
    WinLevelScreen(const WinLevelScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _titleText;
    platform::ObjectRef<platform::TextLabel> _chapterText;
    platform::ObjectRef<platform::TextLabel> _enemiesKilledText;
    platform::ObjectRef<platform::Image> _stampImage;
    platform::ObjectRef<platform::Sprite> _stampSprite;
    platform::ObjectRef<platform::Material> _titleFontMaterial;

    // The trial stamp and title face.
    void PrepareRaidsWinScreen();
    void UpdateWinLevelScreen(const std::string& titleText, const std::string& chapterText, int32_t enemiesKilled,
                              int32_t score);
    // Each showing gets a fresh animation source, cancelling the one before.
    platform::Task<> Show(platform::CancellationToken token);
    platform::Task<> Hide(platform::CancellationToken token);
    void Hide();

    static void DescribeFields(platform::Fields<WinLevelScreen>& fields);
};

}  // namespace quorvex
