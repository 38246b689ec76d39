#pragma once

#include <array>
#include <cstddef>

// One value for each member of an enumeration whose last member is `count`.
template <class Key, class Value>
struct EnumArray {
    std::array<Value, static_cast<std::size_t>(Key::count)> values{};

    constexpr Value& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const Value& operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
    bool operator==(const EnumArray&) const = default;
};
