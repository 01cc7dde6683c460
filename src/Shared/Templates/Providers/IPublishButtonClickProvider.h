/*
 * Lets code announce a button click, by name and object, without depending on whoever publishes
 * it.
 */
#pragma once

#include <string>

namespace platform {
class GameObject;
}  // namespace platform

namespace quorvex {

class IPublishButtonClickProvider {
public:
    virtual ~IPublishButtonClickProvider() = default;

    virtual void PublishButtonClick(const std::string& buttonName, platform::GameObject* button) = 0;
};

}  // namespace quorvex
