#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DataSource/SellX/Models/SellXModels.h"

namespace quorvex {

class ClientTemplateUtils {
public:
    using KeyFunction = std::function<std::string(const std::string& componentKey, const std::string& attributeKey)>;

    // Every attribute of every entry under keyFunction(component key, attribute key). A key made
    // twice raises ArgumentException; no list gives an empty map.
    static std::map<std::string, std::string> DataToDictionary(const std::vector<SellX_TemplateData>* templateData,
                                                               const KeyFunction& keyFunction);
};

}  // namespace quorvex
