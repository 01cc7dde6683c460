/*
 * Tests how a localized label gets its text: the helper reads the label's key, asks a string
 * handler for it and writes the answer to the text label on the same object. Most cases use a real
 * localization service over a one-entry table. One uses a recording handler instead, to see the
 * request itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "App/Localization/LocalizationService.h"
#include "support/FakeHandlers.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextLabel.h"
#include "UI/Widgets/LocalizeLabelHelper.h"
#include "UI/Widgets/LocalizedLabel.h"

using namespace quorvex;

namespace quorvex::tests::LocalizedLabelTest {

namespace {

// A label keyed "GENERIC.OK" beside an English table that knows only that key.
struct LocalizedLabelTest : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>> device =
        std::make_shared<fakes::Handler<DeviceInfoRequest, DeviceInfoResponse>>();
    // Takes device in its constructor, so it has to be declared after it.
    LocalizationService localization{Table(), device, std::make_shared<fakes::Publisher<LanguageChangedMessage>>(),
                                     nullptr};
    platform::GameObject* object = platform::GameObject::Create("Title", platform::TransformKind::Rect);
    platform::TextLabel* text = object->AddComponent<platform::TextLabel>();
    LocalizedLabel* label = MakeLabel("GENERIC.OK");

    // The object is switched off while the component is added and its key set, so that the key is
    // already there when the label becomes active.
    LocalizedLabel* MakeLabel(const char* key) {
        object->SetActive(false);
        auto* made = object->AddComponent<LocalizedLabel>();
        made->_key = key;
        object->SetActive(true);
        return made;
    }

    static LocalizationService::Dictionary Table() {
        Language ok;
        ok.English = "OK";
        return {{"GENERIC.OK", ok}};
    }
};

}  // namespace

TEST_F(LocalizedLabelTest, TheHelperWritesTheAnswerForTheLabelsKey) {
    EXPECT_EQ(label->GetKey(), "GENERIC.OK");
    EXPECT_EQ(label->_text.Get(), text) << "the text label on its own object";
    LocalizeLabelHelper::LocalizeLabel(localization, label);
    EXPECT_EQ(text->text(), "OK");

    // Set writes the given text as it is, without a lookup, and replaces the localized answer.
    label->Set("Later");
    EXPECT_EQ(text->text(), "Later");
}

TEST_F(LocalizedLabelTest, AKeyWithoutTextGetsTheServicesAnswerForAMissingKey) {
    // The table has no such entry, so the service's fixed answer must reach the label instead of
    // an empty or stale text.
    label->_key = "NO.SUCH.KEY";
    LocalizeLabelHelper::LocalizeLabel(localization, label);
    EXPECT_EQ(text->text(), LocalizationService::UndefinedText);
}

TEST_F(LocalizedLabelTest, AMissingLabelAsksNothing) {
    fakes::Handler<LocalizedStringRequest, LocalizedStringResponse> handler;
    // A null label must be noticed before the handler is asked. The call with a real label below
    // proves that this handler does record requests.
    LocalizeLabelHelper::LocalizeLabel(handler, nullptr);
    EXPECT_TRUE(handler.requests.empty());

    LocalizeLabelHelper::LocalizeLabel(handler, label);
    ASSERT_EQ(handler.requests.size(), 1u);
    EXPECT_EQ(handler.requests[0].key, "GENERIC.OK");
    EXPECT_FALSE(handler.requests[0].fallbackKey.has_value());
}

TEST_F(LocalizedLabelTest, TheEditorShowsTheKeyAsAPlaceholder) {
    // Called by hand here; it wraps the key in dollar signs without asking the localization
    // service.
    label->OnValidate();
    EXPECT_EQ(text->text(), "$GENERIC.OK$");
}

}  // namespace quorvex::tests::LocalizedLabelTest
