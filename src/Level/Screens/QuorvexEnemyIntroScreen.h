/*
 * Declares a menu screen that shows one enemy at a time and animates itself through a single
 * director. SetEnemyIntro delivers the content as one call through the HUD interface, while
 * showing, hiding and the continue hint are separate coroutines, each taking a cancellation token.
 * The timelines share that one director, so the state of playback is common to all the animation
 * methods.
 */
#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "UI/Screens/MenuScreen.h"

namespace platform {
// A forward declaration is enough because DescribeFields takes this template by reference; the
// full definition is needed only where fields are added.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The card that introduces a newly met enemy: its picture in the frame of its rank, the icon of
// its element, its name, type line and description.
class QuorvexEnemyIntroScreen : public MenuScreen, public IQuorvexEnemyIntroScreen {
public:
    QuorvexEnemyIntroScreen() = default;
    QuorvexEnemyIntroScreen(const QuorvexEnemyIntroScreen& other) = default;

    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::TimelineAsset> _showScreenAnimation;
    platform::ObjectRef<platform::TimelineAsset> _hideScreenAnimation;
    platform::ObjectRef<platform::TimelineAsset> _showTapContinueTimeline;
    platform::ObjectRef<platform::TextLabel> _enemyName;
    platform::ObjectRef<platform::TextLabel> _enemyType;
    platform::ObjectRef<platform::TextLabel> _enemyDescription;
    platform::ObjectRef<platform::Image> _commonSprite;
    platform::ObjectRef<platform::Image> _eliteSprite;
    platform::ObjectRef<platform::Image> _bossSprite;
    platform::ObjectRef<platform::GameObject> _plantTypeTransform;
    platform::ObjectRef<platform::GameObject> _electricityTypeTransform;
    platform::ObjectRef<platform::GameObject> _acidTypeTransform;
    platform::ObjectRef<platform::GameObject> _fireTypeTransform;
    platform::ObjectRef<platform::GameObject> _tabToContinueButton;

    // A rank or element outside the known values shows no frame or no icon.
    void SetEnemyIntro(const std::string& enemyName, const std::string& enemyDescription, EnemyType enemyType,
                       ElementType elementType, platform::ObjectRef<platform::Sprite> enemyImage,
                       const std::string& introEnemyType) override;
    void HideAllEnemySprites();
    void HideAllElementTypes();

    // The token is taken by value, so the coroutine frame holds its own copy and does not depend
    // on the caller's variable after a suspension.
    platform::Task<> DoShowAnimation(platform::CancellationToken cancellationToken);
    platform::Task<> DoHideAnimation(platform::CancellationToken cancellationToken);
    // Loops the hint until HideTapContinue stops the player.
    platform::Task<> ShowTapToCollect(platform::CancellationToken cancellationToken);
    void HideTapContinue();

    static void DescribeFields(platform::Fields<QuorvexEnemyIntroScreen>& fields);

protected:
    // Both hooks are empty, so this class adds no setup or teardown of its own.
    void OnAwake() override {}
    void OnDestroying() override {}

private:
    // The coroutine frame copies only the two pointers, not what they point to: the sound name and
    // the timeline must live for as long as the body uses them.
    platform::Task<> PlayOnce(const char* sound, platform::TimelineAsset* timeline,
                              platform::CancellationToken cancellationToken);
    platform::Task<> WhilePlaying(platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
