/*
 * Turns a configuration source into text through a compile-time table, so Cached gives "Cached".
 */
#include "Data/ConfigSource.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

// A new enumerator needs an entry here too, or its number is printed instead.
constexpr auto kConfigSourceNames = platform::MakeEnumNames<ConfigSource>({
    {ConfigSource::Baked, "Baked"}, {ConfigSource::Cached, "Cached"}, {ConfigSource::Live, "Live"}
});

std::string ToString(ConfigSource source) { return kConfigSourceNames.NameOrNumber(source); }

}  // namespace quorvex
