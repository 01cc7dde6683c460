#include "platform/kits/clouddb/DatabaseValueOrder.h"

#include <cmath>
#include <cstdint>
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

// Sign, then exponent, then mantissa, big-endian; a negative number's bytes are inverted so a
// larger magnitude sorts first.
void AppendNumber(long double value, std::string& out) {
    if (value == 0) {
        out.push_back('\x01');
        return;
    }
    const bool negative = value < 0;
    int exponent = 0;
    const long double fraction = std::frexp(negative ? -value : value, &exponent);
    // The fraction is in [0.5, 1): 64 bits hold every int64, uint64 and double exactly.
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    auto biased = static_cast<uint32_t>(static_cast<int64_t>(exponent) + 0x80000000LL);
    if (negative) {
        biased = ~biased;
        mantissa = ~mantissa;
    }
    out.push_back(negative ? '\x00' : '\x02');
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((biased >> shift) & 0xff));
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((mantissa >> shift) & 0xff));
}

}  // namespace

std::string DatabaseValueOrder::SortKey(const nlohmann::ordered_json* value) {
    std::string key(1, static_cast<char>(Rank(value)));
    switch (Rank(value)) {
        case 1: key.push_back(value->get<bool>() ? '\x01' : '\x00'); break;
        case 2: AppendNumber(Number(*value), key); break;
        case 3: key += value->get_ref<const std::string&>(); break;
        default: break;
    }
    return key;
}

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
