#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "core/Keys.h"
#include "net/EnumArray.h"
#include "platform/Geometry.h"
#include "towers/Bonus.h"

// Where the pictures of the buildings stand, from a building's position. The picture tool draws every picture to
// stand where the game puts it, so it reads these too, and they are plain data.

// Where the figures on a building stand: none, one or two.
class CrewPosts {
public:
    constexpr CrewPosts() = default;
    constexpr CrewPosts(std::initializer_list<Point> posts) : count(posts.size()) {
        std::ranges::copy(posts, places.begin());
    }

    constexpr std::span<const Point> all() const { return {places.data(), count}; }

private:
    std::array<Point, 2> places{};
    std::size_t count = 0;
};

struct BuildingPlaces {
    TowerKey key;
    // Its own pictures.
    Point body;
    CrewPosts crew{};
};

// In the order of the upgrade trees.
inline constexpr auto buildingPlaces = [] {
    using enum TowerKey;
    // clang-format off
    return std::to_array<BuildingPlaces>({
        // key              body       crew
        {arrow_hut,         {0, -35},  {{0, -30}}},
        {dual_arrow_hut,    {0, -35},  {{7, -44}, {-8, -44}}},
        {poison_spear,      {-2, -35}, {{0, -44}}},
        {arrow_blaster,     {-4, -38}},
        {power_arrow,       {0, -36}},
        {acid_spray,        {0, -40}},
        {toxic_spurt,       {0, -36}},

        {fire_hut,          {0, -35},  {{0, -30}}},
        {torch_tosser,      {0, -38},  {{0, -40}}},
        {fire_burner,       {0, -35}},
        {fire_burst,        {0, -38}},
        {fireball_launcher, {-2, -34}},
        {tnt_tower,         {-4, -35}},
        {sun_tower,         {0, -51}},

        {stone_hut,         {0, -35},  {{0, -30}}},
        {stone_javelin,     {0, -40},  {{0, -43}}},
        {stone_ball,        {0, -40},  {{0, -42}}},
        {stone_sniper,      {0, -42},  {{0, -62}}},
        {multitarget,       {0, -40}},
        {earthshaker,       {10, -40}},
        {smasher,           {0, -40},  {{5, -33}}},

        {support_speed,     {0, -40}},
        {support_damage,    {0, -40}},
        {support_range,     {0, -40}},

        {corrupt_ice,       {0, -38}},
        {corrupt_root,      {0, -38}},
        {corrupt_armor,     {0, -38}},
    });
    // clang-format on
}();
static_assert(buildingPlaces.size() == static_cast<std::size_t>(TowerKey::count));

constexpr const BuildingPlaces& placesOf(TowerKey key) {
    return *std::ranges::find(buildingPlaces, key, &BuildingPlaces::key);
}

// The dust over a building while it is built, and the width that the game scales the fill of its bar by.
inline constexpr Point constructionDustAt{0, -10};
inline constexpr double constructionBarWidth = 59;
// The sign that a tower is stunned, and the badge of each stone's bonus that it holds.
inline constexpr Point stunSignAt{0, -30};
inline constexpr EnumArray<Bonus, Point> badgesAt{{{{-15, -40}, {0, -40}, {15, -40}}}};
