#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/Exceptions.h"

namespace quorvex {

// Typed reads of the remote-configuration service's application settings.
class IConfigSystem {
public:
    virtual ~IConfigSystem() = default;

    // bool, int32_t, int64_t, float or std::string; a missing key gives the type's default. Any
    // other type raises ArgumentOutOfRangeException.
    template <class T>
    T GetData(const std::string& key) {
        if constexpr (std::is_same_v<T, bool>) return ReadBool(key);
        else if constexpr (std::is_same_v<T, int32_t>) return ReadInt(key);
        else if constexpr (std::is_same_v<T, int64_t>) return ReadLong(key);
        else if constexpr (std::is_same_v<T, float>) return ReadFloat(key);
        else if constexpr (std::is_same_v<T, std::string>) return ReadString(key);
        else {
            ReportUnsupported(key);
            throw platform::ArgumentOutOfRangeException("T");
        }
    }

protected:
    virtual bool ReadBool(const std::string& key) = 0;
    virtual int32_t ReadInt(const std::string& key) = 0;
    virtual int64_t ReadLong(const std::string& key) = 0;
    virtual float ReadFloat(const std::string& key) = 0;
    virtual std::string ReadString(const std::string& key) = 0;
    virtual void ReportUnsupported(const std::string& key) = 0;
};

}  // namespace quorvex
