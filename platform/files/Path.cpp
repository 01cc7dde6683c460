#include "platform/files/Path.h"

#include "platform/Exceptions.h"

namespace platform {

std::string Path::SafeName(std::string_view name) {
    std::string shown(name);
    if (name.empty()) throw ArgumentException("The name is empty.", "name");
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find("..") != std::string_view::npos || name == ".") {
        throw ArgumentException("The name '" + shown + "' is not a safe file name.", "name");
    }
    return shown;
}

}  // namespace platform
