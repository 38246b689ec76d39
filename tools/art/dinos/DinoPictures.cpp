#include "dinos/DinoPictures.h"

#include <algorithm>
#include <array>

#include "dino/Species.h"
#include "dinos/Motion.h"

namespace art {
namespace {

// A flyer hangs this much lower than a walker stands, to leave its wings room under the health bar.
constexpr double flyingDip = 4;
constexpr double bodyPitch = 22;

struct Heading {
    const char* word;
    Facing facing;
    double yaw;
    // Where the ground under the body is, from the dinosaur's position: on the shadow, with the front feet on it too.
    Vec2 footing;
    // Seen end on, an animal is a narrow lump unless it glances aside and swings its tail out; a flyer tilts to show
    // its wings. A body drawn shorter along the road stays under its health bar.
    double glance, chinUp, tailCurl, flyingTilt, length;
    int extraFrames;
};

constexpr std::array<Heading, 3> headings{{
    {"_sideways_", Facing::left, 194, {0, -3}, 10, 2, 0, 0, 1, 1},
    {"_forward_", Facing::down, -101, {0, -4}, -2, 9, 0.5, -20, 0.9, 0},
    {"_backward_", Facing::up, 77, {0, -1.5}, -8, -6, 0.42, 6, 0.82, 0},
}};

struct Animation {
    std::string stem;
    DinoPose (*pose)(double t);
    // Towards and away; the sideways list has one more.
    int frames;
    // An animation that plays once is over after this many, and the rest of its list holds the last. 0 loops.
    int drawn = 0;
};

// Where the game holds the body's picture. A sideways picture serves both sideways facings, the right one mirrored,
// so it stands halfway between the two.
Vec2 heldAt(const BodyOffsets& offsets, Facing facing) {
    if (facing != Facing::left) return toVec2(offsets.of(facing));
    return Vec2{offsets.left.x - offsets.right.x, offsets.left.y + offsets.right.y} / 2;
}

// The game's lists of a few walks go on in the sideways list's numbers.
std::string listedName(const Animation& animation, const Heading& heading, int frame, const OddWalk* odd) {
    if (odd == nullptr || odd->facing != heading.facing || frame < odd->usual)
        return animation.stem + heading.word + std::to_string(frame);
    return animation.stem + "_sideways_" + std::to_string(odd->firstSideways + frame - odd->usual);
}

Picture drawBody(const Species& species, DinoPose pose, const Heading& heading, double density) {
    const bool flies = species.is(Species::flyer);
    pose.headTurn += heading.glance;
    pose.headLift += heading.chinUp;
    pose.tailCurl += heading.tailCurl;
    if (flies) pose.rear += heading.flyingTilt, pose.headLift -= heading.flyingTilt * 0.7;
    Model model;
    model.add(dinosaur(species.key, pose), Transform{}.stretched({heading.length, 1, 1}));
    const View view{.yaw = heading.yaw, .pitch = bodyPitch, .ownShadow = dinosaurOwnShadow, .density = density};
    return render(model, view).shifted(heading.footing + Vec2{0, flies ? flyingDip * (1 - pose.slump) : 0});
}

void addAnimation(Catalogue& catalogue, const Species& species, const Animation& animation, const BodyOffsets& offsets,
                  const OddWalk* odd = nullptr) {
    for (const Heading& heading : headings) {
        const int frames = animation.frames + heading.extraFrames;
        const auto name = [&](int frame) { return listedName(animation, heading, frame, odd); };
        const int drawn = animation.drawn > 0 ? animation.drawn : frames;
        const Vec2 offset = heldAt(offsets, heading.facing);
        for (int frame = 0; frame < drawn; ++frame) {
            const DinoPose pose = animation.pose(frame / (animation.drawn > 0 ? drawn - 1.0 : drawn));
            catalogue.add(name(frame), [=, &species, density = catalogue.density] {
                return drawBody(species, pose, heading, density).shifted(-offset);
            });
        }
        for (int frame = drawn; frame < frames; ++frame) catalogue.alias(name(frame), name(drawn - 1));
    }
}

void addWalk(Catalogue& catalogue, const Species& species) {
    const auto odd = std::ranges::find(oddWalks, species.key, &OddWalk::key);
    addAnimation(catalogue, species, {species.pictures, dinos::walking, walkPictures}, species.walkOffsets(),
                 odd == std::end(oddWalks) ? nullptr : odd);
}

// The fall is over before its list is, and the rest of the list holds the last picture.
void addFall(Catalogue& catalogue, const Species& species) {
    constexpr int lastDrawn = 7;
    const std::string stem = std::string(species.pictures) + "_die_";
    catalogue.addNumbered(stem, 0, lastDrawn, [&species, density = catalogue.density](int frame) {
        const double t = static_cast<double>(frame) / lastDrawn;
        // The game drops a flyer to the ground as it dies, so its pictures show it coming down from its flight.
        const double height = species.is(Species::flyer) ? Species::flightHeight * dinos::heightOfFall(t) : 0;
        // A fall is mirrored by chance, so it cannot make up for a sideways offset.
        return drawBody(species, dinos::falling(t), headings[0], density).shifted({0, -species.side.y - height});
    });
    for (int frame = lastDrawn + 1; frame < fallPictures; ++frame) {
        catalogue.alias(stem + std::to_string(frame), stem + std::to_string(lastDrawn));
    }
}

void addSkills(Catalogue& catalogue) {
    const auto add = [&](const SkillPictures& skill, DinoPose (*pose)(double), int drawn = 0) {
        const Species& species = Species::of(skill.key);
        addAnimation(catalogue, species, {skill.stem, pose, skill.frames, drawn},
                     skill.offsets.value_or(species.walkOffsets()));
    };
    add(babyRexRoar, dinos::roaring, 8);
    add(motherRexRoar, dinos::roaring, 8);
    add(giantTriceratopsStomp, dinos::stomping, 8);
    add(stegosaurusDefence, dinos::walkingHardened);
}

}  // namespace

void addDinosaurFrames(Catalogue& catalogue) {
    for (const Species& species : Species::all()) {
        addWalk(catalogue, species);
        addFall(catalogue, species);
    }
    addSkills(catalogue);
}

}  // namespace art
