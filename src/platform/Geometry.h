#pragma once

// A position or an offset: x to the right, y downwards.
struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

// A box given by its top-left corner and its size.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    // The square that just holds a circle.
    static constexpr Rect around(Point centre, double radius) {
        return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Point p) const { return x <= p.x && p.x < right() && y <= p.y && p.y < bottom(); }
    constexpr bool contains(const Rect& other) const {
        return x <= other.x && other.right() <= right() && y <= other.y && other.bottom() <= bottom();
    }
    // Boxes that only touch do not overlap.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    constexpr bool operator==(const Rect&) const = default;
};
