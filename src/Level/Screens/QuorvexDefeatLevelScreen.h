#pragma once

#include <cstdint>
#include <string>

#include "Level/Screens/LevelEndScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The window over a lost level. Its buttons' objects are named "BackButton" and "QuitButton".
class QuorvexDefeatLevelScreen : public LevelEndScreen {
public:
    static constexpr int32_t COUNT_UP_STEPS = 25;

    QuorvexDefeatLevelScreen();
    QuorvexDefeatLevelScreen(const QuorvexDefeatLevelScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _bestTime;
    platform::ObjectRef<platform::TextLabel> _timePlayed;
    platform::ObjectRef<platform::TextLabel> _enemiesKilled;
    platform::ObjectRef<platform::TextLabel> _chapter;
    platform::ObjectRef<platform::GameObject> _newRecordGameObject;
    platform::ObjectRef<platform::GameObject> _bestTimeText;

    // Neither animation changes the object's active state. Each showing gets a fresh animation
    // source, cancelling the one before.
    platform::Task<> DoShowAnimation(platform::CancellationToken token);
    platform::Task<> DoHideAnimation(platform::CancellationToken token);
    // At once and without a sound.
    void Hide();
    void SetTimePlayed(const std::string& timePlayed);
    void SetChapter(const std::string& chapter);
    void SetEnemiesKilled(int32_t enemiesKilled);
    void SetScore(int32_t score);
    void SetBestTime(const std::string& bestTime, bool isNewRecord);
    void HideBestTime();

    static void DescribeFields(platform::Fields<QuorvexDefeatLevelScreen>& fields);
};

}  // namespace quorvex
