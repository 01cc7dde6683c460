#pragma once

#include <memory>
#include <string_view>

#include "Data/DataX/IClientData.h"

namespace quorvex {

// What the DataX config system does with every adaptor.
class IDataAdaptor {
public:
    virtual ~IDataAdaptor() = default;
    virtual void PushData(const std::shared_ptr<const IClientData>& configData) = 0;
    virtual void ResetData() = 0;
    // The class name, for the config system's log lines.
    virtual std::string_view AdaptorName() const = 0;
};

}  // namespace quorvex
