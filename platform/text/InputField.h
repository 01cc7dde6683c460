#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/input/IPointerClickHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Graphic;
class TextLabel;

// A one-line text entry. Typed characters pass the character limit and then the validator, which
// may replace a character or refuse it by returning 0; each accepted character notifies
// onValueChanged. Ending the edit (deselecting, Return or Submit) notifies onEndEdit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType : uint8_t { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    using Validator = std::function<char32_t(const std::string& text, int32_t charIndex, char32_t addedChar)>;

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return _text; }
    // Cut to the character limit; notifies onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    int32_t characterLimit = 0;  // 0: none
    ContentType contentType = ContentType::Standard;
    Validator onValidateInput;
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    UIEvent<std::string> onSubmit;
    ObjectRef<TextLabel> textComponent;
    ObjectRef<Graphic> placeholder;

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    // Types as the keyboard would, focusing the field first; nothing while it is not interactable.
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void DescribeFields(Fields<InputField>& fields);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Show();

    std::string _text;
    bool _focused = false;
};

}  // namespace platform
