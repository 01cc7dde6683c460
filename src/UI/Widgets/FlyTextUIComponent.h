#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace quorvex {

// The view of one floating text of the level: its label and its icon, for the fly-text
// controllers to drive.
class FlyTextUIComponent : public platform::Component {
public:
    FlyTextUIComponent() = default;
    FlyTextUIComponent(const FlyTextUIComponent& other) = default;

    platform::ObjectRef<platform::TextLabel> _textLabel;
    platform::ObjectRef<platform::Image> _image;

    platform::TextLabel* TextLabel() const { return _textLabel.Get(); }
    platform::Image* Image() const { return _image.Get(); }

    static void DescribeFields(platform::Fields<FlyTextUIComponent>& fields);
};

class DamageFlyTextUIComponent : public FlyTextUIComponent {
public:
    static void DescribeFields(platform::Fields<DamageFlyTextUIComponent>& fields);
};

class PickupFlyTextUIComponent : public FlyTextUIComponent {
public:
    static void DescribeFields(platform::Fields<PickupFlyTextUIComponent>& fields);
};

}  // namespace quorvex
