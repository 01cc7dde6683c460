#pragma once

#include <cstdint>

#include "UI/Screens/MenuScreen.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The device's save beside the cloud save, each with the button that keeps it. Starts hidden.
class ChooseFileSaveScreen : public MenuScreen {
public:
    static constexpr const char* LocalSaveButtonName = "FileSaveButton1";
    static constexpr const char* RemoteSaveButtonName = "FileSaveButton2";

    ChooseFileSaveScreen() = default;
    ChooseFileSaveScreen(const ChooseFileSaveScreen& other) = default;

    platform::ObjectRef<platform::TextLabel> _levelLabel1;
    platform::ObjectRef<platform::TextLabel> _coinsLabel1;
    platform::ObjectRef<platform::TextLabel> _gemsLabel1;
    platform::ObjectRef<platform::TextLabel> _chapterLabel1;
    platform::ObjectRef<platform::TextLabel> _levelLabel2;
    platform::ObjectRef<platform::TextLabel> _coinsLabel2;
    platform::ObjectRef<platform::TextLabel> _gemsLabel2;
    platform::ObjectRef<platform::TextLabel> _chapterLabel2;

    // The first save is the device's, the second the cloud's; chapters are zero-based and shown
    // counted from 1.
    void SetFileSaveValues(int64_t level1, int64_t coins1, int64_t gems1, int32_t chapter1, int64_t level2,
                           int64_t coins2, int64_t gems2, int32_t chapter2);
    void Show();
    // Hides at once.
    void Hide();

    static void DescribeFields(platform::Fields<ChooseFileSaveScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
};

}  // namespace quorvex
