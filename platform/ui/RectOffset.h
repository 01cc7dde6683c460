#pragma once

namespace platform {

template <typename Owner>
class Fields;

// Padding inside a layout group, in interface units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    static void DescribeFields(Fields<RectOffset>& fields);
};

}  // namespace platform
