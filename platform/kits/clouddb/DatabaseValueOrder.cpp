#include "platform/kits/clouddb/DatabaseValueOrder.h"

#include <limits>

namespace platform {
namespace {

int Rank(const nlohmann::ordered_json* v) {
    if (!v || v->is_null()) return 0;
    if (v->is_boolean()) return 1;
    if (v->is_number()) return 2;
    if (v->is_string()) return 3;
    return 4;
}

// Exact for every 64-bit integer and every double, on both targets: x86-64's 80-bit and
// aarch64's 128-bit long double both carry 64 bits of mantissa or more.
static_assert(std::numeric_limits<long double>::digits >= 64, "long double must hold every 64-bit integer exactly");
long double Number(const nlohmann::ordered_json& v) {
    if (v.is_number_unsigned()) return static_cast<long double>(v.get<uint64_t>());
    if (v.is_number_integer()) return static_cast<long double>(v.get<int64_t>());
    return static_cast<long double>(v.get<double>());
}

template <typename T>
int Sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int DatabaseValueOrder::Compare(const nlohmann::ordered_json* a, const nlohmann::ordered_json* b) {
    const int ra = Rank(a), rb = Rank(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (ra) {
        case 1: return Sign(a->get<bool>(), b->get<bool>());
        case 2: return Sign(Number(*a), Number(*b));
        case 3: return Sign(a->get_ref<const std::string&>(), b->get_ref<const std::string&>());
        default: return 0;
    }
}

}  // namespace platform
