#pragma once

#include <optional>

#include "core/Keys.h"
#include "platform/Geometry.h"

// How the dinosaurs' bodies stand in their pictures, how the pictures of their ways of moving are named, where their
// shadows and eggs are shown, and how wide their health bars are. The picture tool draws by these numbers too, so they
// are plain data that it can read.

enum class Facing { left, right, up, down };

// A walk's pictures facing up, and as many facing down; sideways there is one more. A fall has its own number.
inline constexpr int walkPictures = 11, fallPictures = 12;

// Where the body's picture stands for each facing, from the dinosaur's position.
struct BodyOffsets {
    Point left, right, up, down;

    constexpr Point of(Facing facing) const {
        if (facing == Facing::left) return left;
        if (facing == Facing::right) return right;
        return facing == Facing::up ? up : down;
    }
};

// In the atlas, the last pictures of these walks are named as if they were sideways ones.
struct OddWalk {
    SpeciesKey key;
    // Up or down.
    Facing facing;
    // How many of its pictures have the usual names, and the sideways number of the first that has not.
    int usual, firstSideways;
};

inline constexpr OddWalk oddWalks[] = {
    {SpeciesKey::babytriceratops, Facing::up, 10, 33}, {SpeciesKey::triceratops, Facing::up, 7, 30},
    {SpeciesKey::brachiosaurus, Facing::down, 8, 20},  {SpeciesKey::giantpterodactyl, Facing::down, 9, 21},
    {SpeciesKey::raptor, Facing::down, 0, 12},
};

// A skill that the body shows in pictures of its own, named and numbered like a walk's: `frames` of them facing up,
// as many facing down, and one more sideways.
struct SkillPictures {
    SpeciesKey key;
    const char* stem;
    int frames = walkPictures;
    // Where the body's picture stands, if not where it does in the walk.
    std::optional<BodyOffsets> offsets = std::nullopt;
};

inline constexpr SkillPictures babyRexRoar{SpeciesKey::babyrex, "trex_baby_roar"};
inline constexpr SkillPictures motherRexRoar{SpeciesKey::motherrex, "trex_roar", 14,
                                             BodyOffsets{{2, -55}, {0, -55}, {-4, -53}, {-3, -53}}};
inline constexpr SkillPictures giantTriceratopsStomp{SpeciesKey::gianttriceratops, "triceratops_king_stomp"};
inline constexpr SkillPictures stegosaurusDefence{SpeciesKey::stegosaurus, "stegosaurus_defense", 11,
                                                  BodyOffsets{{6, -43}, {-6, -43}, {0, -41}, {6, -41}}};

// The game shrinks the fill of the health bar towards its left end as if it were exactly this wide.
inline constexpr double healthBarWidth = 28;

// Where the shadow of a dinosaur on the ground lies, and where its egg is held, from its feet.
inline constexpr double shadowHeight = -4, eggHeight = -22;
