#include "UI/Widgets/LocalizedLabel.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void LocalizedLabel::OnCreate() {
    if (_text.IsNull()) _text = GetComponent<platform::TextLabel>();
}

platform::TextLabel* LocalizedLabel::Label() {
    if (_text.IsNull()) _text = GetComponent<platform::TextLabel>();
    return _text.Get();
}

void LocalizedLabel::Set(std::string value) {
    if (platform::TextLabel* label = Label()) label->SetText(std::move(value));
}

void LocalizedLabel::OnValidate() {
    _text = GetComponent<platform::TextLabel>();
    if (platform::TextLabel* label = _text.Get()) label->SetText("$" + _key + "$");
}

void LocalizedLabel::DescribeFields(platform::Fields<LocalizedLabel>& fields) {
    fields.Add("_text", &LocalizedLabel::_text).Add("_key", &LocalizedLabel::_key);
}

PLATFORM_REGISTER_TYPE(LocalizedLabel)

}  // namespace quorvex
