/*
 * Describes a rectangle by one corner and a size that may be negative. The xMin to yMax accessors
 * sort the edges, and Contains, Overlaps, min and max go through them, so those work for either
 * sign. position and size return the raw fields.
 */
#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// An axis-aligned rectangle by its minimum corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        // Swapped bounds are not sorted here; they give a negative size.
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    // With x 10 and width -4 the rectangle spans 6 to 10.
    constexpr float xMin() const { return width < 0.0f ? x + width : x; }
    constexpr float yMin() const { return height < 0.0f ? y + height : y; }
    constexpr float xMax() const { return width < 0.0f ? x : x + width; }
    constexpr float yMax() const { return height < 0.0f ? y : y + height; }

    // The upper edges are excluded, so rectangles side by side never both claim a point, and one
    // of zero width or height contains none.
    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    // Exact and field by field: the same area stored with opposite signs compares unequal.
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
