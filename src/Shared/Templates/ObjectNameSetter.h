/*
 * Component that carries a name string for other code to read; it applies the name to nothing
 * itself.
 */
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace quorvex {

class ObjectNameSetter : public platform::Component {
public:
    static void DescribeFields(platform::Fields<ObjectNameSetter>& fields);

    const std::string& ObjectName() const { return _objectName; }

    std::string _objectName;
};

}  // namespace quorvex
