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

    platform::ObjectRef<platform::TextLabel> _fileSave1LevelText;
    platform::ObjectRef<platform::TextLabel> _fileSave1CoinsText;
    platform::ObjectRef<platform::TextLabel> _fileSave1GemsText;
    platform::ObjectRef<platform::TextLabel> _fileSave1ChapterText;
    platform::ObjectRef<platform::TextLabel> _fileSave2LevelText;
    platform::ObjectRef<platform::TextLabel> _fileSave2CoinsText;
    platform::ObjectRef<platform::TextLabel> _fileSave2GemsText;
    platform::ObjectRef<platform::TextLabel> _fileSave2ChapterText;

    // The first save is the device's, the second the cloud's; each number as a plain integer.
    void SetFileSaveValues(int64_t levels1, int64_t coins1, int64_t gems1, int32_t chapters1, int64_t levels2,
                           int64_t coins2, int64_t gems2, int32_t chapters2);
    // At once and silently, like the hiding.
    void Show();
    void Hide();
    void HideImmediate();

    static void DescribeFields(platform::Fields<ChooseFileSaveScreen>& fields);

protected:
    void OnAwake() override;
    void OnDestroying() override {}
};

}  // namespace quorvex
