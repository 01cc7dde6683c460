#pragma once

#include "UI/Screens/MenuScreen.h"
#include "platform/tasks/CancellationToken.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The no-connection screen: a message and the button that runs the start-up again. Starts hidden.
class NoInternetScreen : public MenuScreen {
public:
    static constexpr const char* RestartButtonName = "RestartButton";

    NoInternetScreen() = default;
    NoInternetScreen(const NoInternetScreen& other) = default;

    // At once and silently, like the hiding.
    void Show(platform::CancellationToken cancellationToken);
    void Hide(platform::CancellationToken cancellationToken);
    void HideImmediate();

    static void DescribeFields(platform::Fields<NoInternetScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
};

}  // namespace quorvex
