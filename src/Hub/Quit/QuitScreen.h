#pragma once

#include "platform/tasks/CancellationToken.h"

#include "UI/Screens/MenuScreen.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The confirmation asked before the game closes. It shows and hides at once, silently.
class QuitScreen : public MenuScreen {
public:
    QuitScreen() = default;
    QuitScreen(const QuitScreen& other) = default;

    void Show(platform::CancellationToken token);
    void Hide(platform::CancellationToken token);
    void HideImmediate();

    static void DescribeFields(platform::Fields<QuitScreen>& fields);

protected:
    void OnAwake() override {}
    void OnDestroying() override {}
};

}  // namespace quorvex
