/*
 * Declares a menu screen that can be copied and that fills its awake and destroy hooks with empty
 * bodies.
 */
#pragma once

#include "UI/Screens/MenuScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The confirmation asked before the game closes.
class QuitScreen : public MenuScreen {
public:
    QuitScreen() = default;
    QuitScreen(const QuitScreen& other) = default;

    void HideImmediate();

    static void DescribeFields(platform::Fields<QuitScreen>& fields);

protected:
    // Nothing is acquired here, so OnDestroying has nothing to release.
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
