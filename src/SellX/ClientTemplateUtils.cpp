/*
 * Flattens the attributes of all template entries into one sorted map, under keys that the
 * caller's function builds.
 */
#include "SellX/ClientTemplateUtils.h"

#include "platform/Exceptions.h"

namespace quorvex {

std::map<std::string, std::string> ClientTemplateUtils::DataToDictionary(const std::vector<SellX_TemplateData>* templateData,
                                                                         const KeyFunction& keyFunction) {
    std::map<std::string, std::string> result;
    if (!templateData) return result;
    for (const auto& entry : *templateData) {
        for (const auto& attribute : entry.Attributes) {
            // A missing component or attribute key reaches keyFunction as an empty string.
            std::string key = keyFunction(entry.ComponentKey.value_or(""), attribute.AttributeKey.value_or(""));
            // Checked before emplace, which would otherwise keep the first value and silently drop
            // the second.
            if (result.find(key) != result.end()) {
                throw platform::ArgumentException("An item with the same key has already been added. Key: " + key);
            }
            result.emplace(std::move(key), attribute.AttributeValue.value_or(""));
        }
    }
    return result;
}

}  // namespace quorvex
