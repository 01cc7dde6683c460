#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// A text label with its localisation key; LocalizeLabelHelper fills it.
class LocalizedLabel : public platform::Component {
public:
    LocalizedLabel() = default;
    LocalizedLabel(const LocalizedLabel& other) = default;

    platform::ObjectRef<platform::TextLabel> _text;
    std::string _key;

    const std::string& GetKey() const { return _key; }
    void Set(std::string value);
    // The editor's view of an unfilled label: "$" + key + "$".
    void OnValidate();

    static void DescribeFields(platform::Fields<LocalizedLabel>& fields);

protected:
    void OnCreate() override;

private:
    platform::TextLabel* Label();
};

}  // namespace quorvex
